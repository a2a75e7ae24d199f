#pragma once
// Swings its object without end between its start rotation and `Rotation` (local Euler angles),
// a cubic in-out ping-pong of `AnimationTime` seconds each way.
#include "engine/Runtime.h"
#include "kits/tween/TweenArgs.h"

namespace game {

class RotationToandFro : public engine::Component {
public:
    engine::Vec3 Rotation{};
    float AnimationTime = 1;

    void Start() override;

private:
    tween::TweenArgs args_;
};

}  // namespace game
