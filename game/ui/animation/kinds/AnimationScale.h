#pragma once
// A change of scale, or a punch or shake of it.
#include "game/ui/animation/kinds/Animation.h"

namespace game {

class AnimationScale : public Animation {
public:
    AnimationScale() : Animation(AnimationType::Scale) {}
    engine::Vec3 Scale{0, 0, 0};
    AnimationEffect ScaleEffect = AnimationEffect::None;
};

}  // namespace game
