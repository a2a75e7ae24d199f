#pragma once
// The kinds of control a style record is made for, with the names of their lists in a style
// asset.
#include <cstdint>
#include <string_view>

namespace game {

enum class UIComponentType : int32_t {
    RectTransform = 0,
    Text = 1,
    Image = 2,
    Button = 3,
    Toggle = 4,
    Slider = 5,
    ScrollBar = 6,
    DropDown = 7,
    InputField = 8,
    ScrollRect = 9,
};
inline constexpr int kUIComponentTypeCount = 10;

// "Text", "Button" ... ; "" for a value outside the kinds.
std::string_view ToString(UIComponentType type);

}  // namespace game
