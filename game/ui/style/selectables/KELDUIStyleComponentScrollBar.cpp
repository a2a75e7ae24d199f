/*
 * Builds a selectable style record tagged as a scroll bar, leaving its fields at their defaults.
 */
#include "game/ui/style/selectables/KELDUIStyleComponentScrollBar.h"

namespace game {

KELDUIStyleComponentScrollBar::KELDUIStyleComponentScrollBar(std::string name)
    : KELDUIStyleComponentSelectable(UIComponentType::ScrollBar, std::move(name)) {}

}  // namespace game
