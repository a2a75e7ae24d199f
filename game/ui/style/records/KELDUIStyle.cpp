/*
 * Resolves the current style on demand and routes list access and additions to it. The current
 * style lives in the runtime's UIStyleState, not in the object a method is called on, so two
 * KELDUIStyle objects give the same lists. Instance() fills that state from the database once; the
 * list methods only read it and fall back to the unresolved style while it is null. Call
 * Instance() before adding records, because nothing here moves records from the unresolved style
 * into the one resolved later.
 */
#include "game/ui/style/records/KELDUIStyle.h"

#include "engine/Runtime.h"
#include "game/ui/style/database/KELDUIStyleDatabase.h"
#include "game/ui/style/records/UIStyleState.h"

namespace game {

namespace {

UIStyleState& State() {
    return engine::RT().State<UIStyleState>();
}

// The style the list getters and adders work on: the current one, not resolved.
KELDUIStyle& CurrentStyle() {
    // The reference stays tied to the style that was current at this call; a later SetInstance()
    // does not redirect it.
    UIStyleState& s = State();
    return s.current ? *s.current : s.unresolved;
}

}  // namespace

// The result is kept in the shared state, so the database is refreshed and asked only while no
// style is current.
std::shared_ptr<KELDUIStyle> KELDUIStyle::Instance() {
    UIStyleState& s = State();
    if (s.current) return s.current;
    KELDUIStyleDatabase& db = KELDUIStyleDatabase::Instance();
    db.RefreshDatabase();
    s.current = db.GetSelectedStyle();
    // The empty fallback becomes current too, so later calls return this same object and do not
    // retry the database.
    if (!s.current) {
        engine::LogDebug("Creating Arrays 2");
        s.current = std::make_shared<KELDUIStyle>();
    }
    return s.current;
}

// Passing null clears the current style: the next Instance() resolves again, and until then the
// list methods use the unresolved style.
void KELDUIStyle::SetInstance(std::shared_ptr<KELDUIStyle> style) {
    State().current = std::move(style);
}

// Though the method is const, the list is returned for writing, and changes go to the shared
// current style. Adding to a list can reallocate it, so don't hold references to its records
// across an Add call.
std::vector<KELDUIStyleComponentRectTransform>& KELDUIStyle::GetRectTransformStyles() const {
    return CurrentStyle().RectTransformStyles;
}
std::vector<KELDUIStyleComponentImage>& KELDUIStyle::GetImageStyles() const {
    return CurrentStyle().ImageStyles;
}
std::vector<KELDUIStyleComponentText>& KELDUIStyle::GetTextStyles() const {
    return CurrentStyle().TextStyles;
}
std::vector<KELDUIStyleComponentButton>& KELDUIStyle::GetButtonStyles() const {
    return CurrentStyle().ButtonStyles;
}
std::vector<KELDUIStyleComponentToggle>& KELDUIStyle::GetToggleStyles() const {
    return CurrentStyle().ToggleStyles;
}
std::vector<KELDUIStyleComponentSlider>& KELDUIStyle::GetSliderStyles() const {
    return CurrentStyle().SliderStyles;
}
std::vector<KELDUIStyleComponentScrollBar>& KELDUIStyle::GetScrollBarStyles() const {
    return CurrentStyle().ScrollBarStyles;
}
std::vector<KELDUIStyleComponentDropDown>& KELDUIStyle::GetDropDownStyles() const {
    return CurrentStyle().DropDownStyles;
}
std::vector<KELDUIStyleComponentInputField>& KELDUIStyle::GetInputFieldStyles() const {
    return CurrentStyle().InputFieldStyles;
}
std::vector<KELDUIStyleComponentScrollRect>& KELDUIStyle::GetScrollRectFieldStyles() const {
    return CurrentStyle().ScrollRectFieldStyles;
}

// The record is copied in and names are not compared, so adding the same one twice leaves two
// entries.
void KELDUIStyle::AddRectTransformStyle(const KELDUIStyleComponentRectTransform& style) {
    CurrentStyle().RectTransformStyles.push_back(style);
}
void KELDUIStyle::AddImageStyle(const KELDUIStyleComponentImage& style) {
    CurrentStyle().ImageStyles.push_back(style);
}
void KELDUIStyle::AddTextStyle(const KELDUIStyleComponentText& style) {
    CurrentStyle().TextStyles.push_back(style);
}
void KELDUIStyle::AddButtonStyle(const KELDUIStyleComponentButton& style) {
    CurrentStyle().ButtonStyles.push_back(style);
}
void KELDUIStyle::AddToggleStyle(const KELDUIStyleComponentToggle& style) {
    CurrentStyle().ToggleStyles.push_back(style);
}
void KELDUIStyle::AddSliderStyle(const KELDUIStyleComponentSlider& style) {
    CurrentStyle().SliderStyles.push_back(style);
}
void KELDUIStyle::AddScrollBarStyle(const KELDUIStyleComponentScrollBar& style) {
    CurrentStyle().ScrollBarStyles.push_back(style);
}
void KELDUIStyle::AddDropDownStyle(const KELDUIStyleComponentDropDown& style) {
    CurrentStyle().DropDownStyles.push_back(style);
}
void KELDUIStyle::AddInputFieldStyle(const KELDUIStyleComponentInputField& style) {
    CurrentStyle().InputFieldStyles.push_back(style);
}
void KELDUIStyle::AddScrollRectStyle(const KELDUIStyleComponentScrollRect& style) {
    CurrentStyle().ScrollRectFieldStyles.push_back(style);
}

UIComponentType KELDUIStyle::GetSelectedUIControls() const {
    return Instance()->selectedUIControls;
}

void KELDUIStyle::SetSelectedUIControls(UIComponentType value) {
    Instance()->selectedUIControls = value;
}

// Gives the directory without a trailing slash or file name; a dataPath of "/data" yields "/data/"
// followed by styleAbsolutePath.
std::string KELDUIStyle::GetStylesDirectoryFullPath() const {
    return engine::RT().app().dataPath + "/" + styleAbsolutePath;
}

}  // namespace game
