#pragma once
// Lays its children out in a row from the left edge, `spacing` apart; the daily-reward row reads
// the spacing to scroll today's cell into the middle.
#include "engine/Runtime.h"

namespace game {

class HorizontalLayoutGroup : public engine::Component {
public:
    float spacing = 0;
    void LateUpdate() override { Arrange(); }
    void Arrange();
};

}  // namespace game
