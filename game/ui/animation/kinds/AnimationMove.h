#pragma once
// A move to a position.
#include "game/ui/animation/kinds/Animation.h"

namespace game {

class AnimationMove : public Animation {
public:
    AnimationMove() : Animation(AnimationType::Move) {}
    engine::Vec3 Move{0, 0, 0};  // a position
};

}  // namespace game
