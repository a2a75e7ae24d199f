/*
 * Looks a control kind's name up in a table indexed by its number, so kNames must keep the order
 * of the enum.
 */
#include "game/ui/style/records/UIComponentType.h"

namespace game {

std::string_view ToString(UIComponentType type) {
    static constexpr std::string_view kNames[kUIComponentTypeCount] = {
        "RectTransform", "Text",      "Image",    "Button",     "Toggle",
        "Slider",        "ScrollBar", "DropDown", "InputField", "ScrollRect"};
    const auto i = static_cast<int>(type);
    return i >= 0 && i < kUIComponentTypeCount ? kNames[i] : std::string_view{};
}

}  // namespace game
