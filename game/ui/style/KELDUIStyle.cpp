/*
 * Gives access to the style in use and to its lists of style records, one list per kind of
 * control. The style sits in a state object obtained from the runtime, and the list getters and
 * adders work on that state, not on the object they are called on. Instance() fills it on first
 * use from the database's selected style, or with a default-constructed one. The list methods do
 * not resolve anything and fall back to a separate unresolved style, so a caller that wants the
 * selected style's lists goes through Instance() first.
 */
#include "game/ui/style/KELDUIStyle.h"

#include "engine/Runtime.h"
#include "game/ui/style/KELDUIStyleDatabase.h"
#include "game/ui/style/UIStyleState.h"

namespace game {

namespace {

UIStyleState& State() {
    return engine::RT().State<UIStyleState>();
}

// The style the list getters and adders work on: the current one, not resolved.
KELDUIStyle& Current() {
    UIStyleState& s = State();
    return s.current ? *s.current : s.unresolved;
}

}  // namespace

// Resolves once and keeps the result: later calls return the same object until SetInstance
// replaces it. The database is refreshed before its selection is read, and the fallback means the
// result is never null.
std::shared_ptr<KELDUIStyle> KELDUIStyle::Instance() {
    UIStyleState& s = State();
    if (s.current) return s.current;
    KELDUIStyleDatabase& db = KELDUIStyleDatabase::Instance();
    db.RefreshDatabase();
    s.current = db.GetSelectedStyle();
    if (!s.current) {
        engine::LogDebug("Creating Arrays 2");
        s.current = std::make_shared<KELDUIStyle>();
    }
    return s.current;
}

// Passing null drops the current style, so the next Instance() call resolves from the database
// again.
void KELDUIStyle::SetInstance(std::shared_ptr<KELDUIStyle> style) {
    State().current = std::move(style);
}

// The method is const yet hands out a mutable list, because the list belongs to the shared state.
// Adding a record can move the elements, so pointers into the list must not be kept across an add.
std::vector<KELDUIStyleComponentRectTransform>& KELDUIStyle::GetRectTransformStyles() const {
    return Current().RectTransformStyles;
}
std::vector<KELDUIStyleComponentImage>& KELDUIStyle::GetImageStyles() const {
    return Current().ImageStyles;
}
std::vector<KELDUIStyleComponentText>& KELDUIStyle::GetTextStyles() const {
    return Current().TextStyles;
}
std::vector<KELDUIStyleComponentButton>& KELDUIStyle::GetButtonStyles() const {
    return Current().ButtonStyles;
}
std::vector<KELDUIStyleComponentToggle>& KELDUIStyle::GetToggleStyles() const {
    return Current().ToggleStyles;
}
std::vector<KELDUIStyleComponentSlider>& KELDUIStyle::GetSliderStyles() const {
    return Current().SliderStyles;
}
std::vector<KELDUIStyleComponentScrollBar>& KELDUIStyle::GetScrollBarStyles() const {
    return Current().ScrollBarStyles;
}
std::vector<KELDUIStyleComponentDropDown>& KELDUIStyle::GetDropDownStyles() const {
    return Current().DropDownStyles;
}
std::vector<KELDUIStyleComponentInputField>& KELDUIStyle::GetInputFieldStyles() const {
    return Current().InputFieldStyles;
}
std::vector<KELDUIStyleComponentScrollRect>& KELDUIStyle::GetScrollRectFieldStyles() const {
    return Current().ScrollRectFieldStyles;
}

// The record is copied to the end, so the indices of earlier records do not change.
void KELDUIStyle::AddRectTransformStyle(const KELDUIStyleComponentRectTransform& style) {
    Current().RectTransformStyles.push_back(style);
}
void KELDUIStyle::AddImageStyle(const KELDUIStyleComponentImage& style) {
    Current().ImageStyles.push_back(style);
}
void KELDUIStyle::AddTextStyle(const KELDUIStyleComponentText& style) {
    Current().TextStyles.push_back(style);
}
void KELDUIStyle::AddButtonStyle(const KELDUIStyleComponentButton& style) {
    Current().ButtonStyles.push_back(style);
}
void KELDUIStyle::AddToggleStyle(const KELDUIStyleComponentToggle& style) {
    Current().ToggleStyles.push_back(style);
}
void KELDUIStyle::AddSliderStyle(const KELDUIStyleComponentSlider& style) {
    Current().SliderStyles.push_back(style);
}
void KELDUIStyle::AddScrollBarStyle(const KELDUIStyleComponentScrollBar& style) {
    Current().ScrollBarStyles.push_back(style);
}
void KELDUIStyle::AddDropDownStyle(const KELDUIStyleComponentDropDown& style) {
    Current().DropDownStyles.push_back(style);
}
void KELDUIStyle::AddInputFieldStyle(const KELDUIStyleComponentInputField& style) {
    Current().InputFieldStyles.push_back(style);
}
void KELDUIStyle::AddScrollRectStyle(const KELDUIStyleComponentScrollRect& style) {
    Current().ScrollRectFieldStyles.push_back(style);
}

// Unlike the list methods, this goes through Instance() and so may trigger the database lookup.
UIComponentType KELDUIStyle::GetSelectedUIControls() const {
    return Instance()->selectedUIControls;
}

void KELDUIStyle::SetSelectedUIControls(UIComponentType value) {
    Instance()->selectedUIControls = value;
}

std::string KELDUIStyle::GetStylesDirectoryFullPath() const {
    return engine::RT().app().dataPath + "/" + styleAbsolutePath;
}

}  // namespace game
