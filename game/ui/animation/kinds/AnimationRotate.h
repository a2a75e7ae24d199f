#pragma once
// A rotation, or a punch or shake of it.
#include "game/ui/animation/kinds/Animation.h"

namespace game {

class AnimationRotate : public Animation {
public:
    AnimationRotate() : Animation(AnimationType::Rotate) {}
    engine::Vec3 Rotate{0, 0, 0};  // Euler angles in degrees
    AnimationEffect RotateEffect = AnimationEffect::None;
};

}  // namespace game
