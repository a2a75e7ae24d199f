/*
 * Adds direction, value, size and step count to the selectable style, each paired with a sync flag
 * that starts true, so a new record has them all switched on.
 */
#pragma once
// The style of a scroll bar.
#include <string>

#include "game/ui/style/selectables/KELDUIStyleComponentSelectable.h"

namespace game {

class KELDUIStyleComponentScrollBar : public KELDUIStyleComponentSelectable {
public:
    explicit KELDUIStyleComponentScrollBar(std::string name = "New Style");
    bool direction_sync = true;
    SliderDirection direction = SliderDirection::LeftToRight;
    bool value_sync = true;
    float value = 0;
    bool Size_sync = true;
    float Size = 0.2f;
    bool NoofSteps_sync = true;
    int NoofSteps = 0;
};

}  // namespace game
