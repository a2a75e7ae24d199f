#pragma once
// A change of alpha.
#include "game/ui/animation/kinds/Animation.h"

namespace game {

class AnimationFade : public Animation {
public:
    AnimationFade() : Animation(AnimationType::Fade) {}
    float Alpha = 0;
};

}  // namespace game
