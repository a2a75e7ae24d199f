/*
 * Builds a selectable style record tagged as a button; the base holds its data.
 */
#include "game/ui/style/selectables/KELDUIStyleComponentButton.h"

namespace game {

KELDUIStyleComponentButton::KELDUIStyleComponentButton(std::string name)
    : KELDUIStyleComponentSelectable(UIComponentType::Button, std::move(name)) {}

}  // namespace game
