#pragma once
// The style asset: one list of named component style records per kind of control. One of the
// style assets is the current style, which every style lookup reads.
#include <memory>
#include <string>
#include <vector>

#include "game/ui/style/selectables/KELDUIStyleComponentButton.h"
#include "game/ui/style/selectables/KELDUIStyleComponentDropDown.h"
#include "game/ui/style/components/KELDUIStyleComponentImage.h"
#include "game/ui/style/selectables/KELDUIStyleComponentInputField.h"
#include "game/ui/style/components/KELDUIStyleComponentRectTransform.h"
#include "game/ui/style/selectables/KELDUIStyleComponentScrollBar.h"
#include "game/ui/style/selectables/KELDUIStyleComponentScrollRect.h"
#include "game/ui/style/selectables/KELDUIStyleComponentSlider.h"
#include "game/ui/style/components/KELDUIStyleComponentText.h"
#include "game/ui/style/selectables/KELDUIStyleComponentToggle.h"

namespace game {

class KELDUIStyle {
public:
    static constexpr const char* styleAssetName = "KELD UI Styling";
    static constexpr const char* styleAbsolutePath =
        "KELDAds/KELDAdsEditorUI/KELDUIStyle/Resources/KELDUIStylingDatabase";
    static constexpr const char* styleResourcesRelativePath = "KELDUIStylingDatabase";
    static constexpr const char* styleExtension = ".asset";
    // The "type" of a style asset's JSON form among the settings assets.
    static constexpr const char* kAssetType = "KELDUIStyle";

    std::string name;  // the asset's name: its file name without the extension
    UIComponentType selectedUIControls = UIComponentType::Text;
    std::vector<KELDUIStyleComponentRectTransform> RectTransformStyles;
    std::vector<KELDUIStyleComponentImage> ImageStyles;
    std::vector<KELDUIStyleComponentText> TextStyles;
    std::vector<KELDUIStyleComponentButton> ButtonStyles;
    std::vector<KELDUIStyleComponentToggle> ToggleStyles;
    std::vector<KELDUIStyleComponentSlider> SliderStyles;
    std::vector<KELDUIStyleComponentScrollBar> ScrollBarStyles;
    std::vector<KELDUIStyleComponentDropDown> DropDownStyles;
    std::vector<KELDUIStyleComponentInputField> InputFieldStyles;
    std::vector<KELDUIStyleComponentScrollRect> ScrollRectFieldStyles;

    // The current style, resolved on first use: the database's selected style, or a fresh empty
    // style in memory when there is none ("Creating Arrays 2"). A destroyed or unloaded asset
    // cannot be current here: the current style shares ownership of its asset.
    static std::shared_ptr<KELDUIStyle> Instance();
    static void SetInstance(std::shared_ptr<KELDUIStyle> style);

    // The lists of the current style, whatever style they are called on; they do not resolve
    // it (callers go through Instance() first). Before it is resolved they are empty.
    std::vector<KELDUIStyleComponentRectTransform>& GetRectTransformStyles() const;
    std::vector<KELDUIStyleComponentImage>& GetImageStyles() const;
    std::vector<KELDUIStyleComponentText>& GetTextStyles() const;
    std::vector<KELDUIStyleComponentButton>& GetButtonStyles() const;
    std::vector<KELDUIStyleComponentToggle>& GetToggleStyles() const;
    std::vector<KELDUIStyleComponentSlider>& GetSliderStyles() const;
    std::vector<KELDUIStyleComponentScrollBar>& GetScrollBarStyles() const;
    std::vector<KELDUIStyleComponentDropDown>& GetDropDownStyles() const;
    std::vector<KELDUIStyleComponentInputField>& GetInputFieldStyles() const;
    std::vector<KELDUIStyleComponentScrollRect>& GetScrollRectFieldStyles() const;

    // Appended at the end of the current style's list of the kind.
    void AddRectTransformStyle(const KELDUIStyleComponentRectTransform& style);
    void AddImageStyle(const KELDUIStyleComponentImage& style);
    void AddTextStyle(const KELDUIStyleComponentText& style);
    void AddButtonStyle(const KELDUIStyleComponentButton& style);
    void AddToggleStyle(const KELDUIStyleComponentToggle& style);
    void AddSliderStyle(const KELDUIStyleComponentSlider& style);
    void AddScrollBarStyle(const KELDUIStyleComponentScrollBar& style);
    void AddDropDownStyle(const KELDUIStyleComponentDropDown& style);
    void AddInputFieldStyle(const KELDUIStyleComponentInputField& style);
    void AddScrollRectStyle(const KELDUIStyleComponentScrollRect& style);

    // `selectedUIControls` of the current style, resolved through Instance().
    UIComponentType GetSelectedUIControls() const;
    void SetSelectedUIControls(UIComponentType value);

    std::string GetStylesDirectoryFullPath() const;
    static void DirtyEditor() {}
};

}  // namespace game
