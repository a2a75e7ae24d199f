#pragma once
// The style of a button: the selectable part only.
#include <string>

#include "game/ui/style/selectables/KELDUIStyleComponentSelectable.h"

namespace game {

class KELDUIStyleComponentButton : public KELDUIStyleComponentSelectable {
public:
    explicit KELDUIStyleComponentButton(std::string name = "New Style");
};

}  // namespace game
