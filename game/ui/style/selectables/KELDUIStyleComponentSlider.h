/*
 * Adds a slider's range, value, whole-number switch and direction to the selectable style, each
 * paired with a sync flag that starts true.
 */
#pragma once
// The style of a slider.
#include <string>

#include "game/ui/style/selectables/KELDUIStyleComponentSelectable.h"

namespace game {

class KELDUIStyleComponentSlider : public KELDUIStyleComponentSelectable {
public:
    explicit KELDUIStyleComponentSlider(std::string name = "New Style");
    bool direction_sync = true;
    bool MinValue_sync = true;
    float MinValue = 0;
    bool MaxValue_sync = true;
    float MaxValue = 1;
    bool WholeNumbers_sync = true;
    bool WholeNumbers = false;
    bool value_sync = true;
    float value = 0;
    // Paired with direction_sync, which stands first in the class.
    SliderDirection direction = SliderDirection::LeftToRight;
};

}  // namespace game
