#pragma once
// Turns its object endlessly: about its own right axis, the world's up axis and the world's
// forward axis, as switched on, at `Speed` degrees per second.
#include "engine/Runtime.h"

namespace game {

class RotateLoop : public engine::Component {
public:
    float Speed = 1;
    bool RotateX = false;
    bool RotateY = false;
    bool RotateZ = false;

    void Update() override;
};

}  // namespace game
