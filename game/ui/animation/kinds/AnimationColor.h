#pragma once
// A change of colour.
#include "game/ui/animation/kinds/Animation.h"

namespace game {

class AnimationColor : public Animation {
public:
    AnimationColor() : Animation(AnimationType::Color) {}
    engine::Color Color{1, 1, 1, 1};
};

}  // namespace game
