/*
 * Builds a selectable style record tagged as a drop-down, leaving its fields at their defaults.
 */
#include "game/ui/style/selectables/KELDUIStyleComponentDropDown.h"

namespace game {

KELDUIStyleComponentDropDown::KELDUIStyleComponentDropDown(std::string name)
    : KELDUIStyleComponentSelectable(UIComponentType::DropDown, std::move(name)) {}

}  // namespace game
