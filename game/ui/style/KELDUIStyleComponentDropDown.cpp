/*
 * Marks the record as a drop-down; the options and value keep their in-class defaults.
 */
#include "game/ui/style/KELDUIStyleComponentDropDown.h"

namespace game {

KELDUIStyleComponentDropDown::KELDUIStyleComponentDropDown(std::string name)
    : KELDUIStyleComponentSelectable(UIComponentType::DropDown, std::move(name)) {}

}  // namespace game
