/*
 * Builds a selectable style record tagged as a slider, leaving its fields at their defaults.
 */
#include "game/ui/style/selectables/KELDUIStyleComponentSlider.h"

namespace game {

KELDUIStyleComponentSlider::KELDUIStyleComponentSlider(std::string name)
    : KELDUIStyleComponentSelectable(UIComponentType::Slider, std::move(name)) {}

}  // namespace game
