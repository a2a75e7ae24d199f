#pragma once
// A turn to look at a point.
#include "game/ui/animation/kinds/Animation.h"

namespace game {

class AnimationLook : public Animation {
public:
    AnimationLook() : Animation(AnimationType::Look) {}
    engine::Vec3 Look{0, 0, 0};  // the point to look at
};

}  // namespace game
