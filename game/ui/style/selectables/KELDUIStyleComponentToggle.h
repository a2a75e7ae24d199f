/*
 * Adds the toggle transition to the selectable style, with its own sync flag beside the base's
 * transition_sync.
 */
#pragma once
// The style of a toggle.
#include <string>

#include "game/ui/style/selectables/KELDUIStyleComponentSelectable.h"

namespace game {

class KELDUIStyleComponentToggle : public KELDUIStyleComponentSelectable {
public:
    explicit KELDUIStyleComponentToggle(std::string name = "New Style");
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    bool toggleTransition_sync = true;
};

}  // namespace game
