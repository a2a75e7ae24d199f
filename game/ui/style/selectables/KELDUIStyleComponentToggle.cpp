/*
 * Builds a selectable style record tagged as a toggle, leaving its fields at their defaults.
 */
#include "game/ui/style/selectables/KELDUIStyleComponentToggle.h"

namespace game {

KELDUIStyleComponentToggle::KELDUIStyleComponentToggle(std::string name)
    : KELDUIStyleComponentSelectable(UIComponentType::Toggle, std::move(name)) {}

}  // namespace game
