#pragma once
// A change of the layout rectangle's size.
#include "game/ui/animation/kinds/Animation.h"

namespace game {

class AnimationSize : public Animation {
public:
    AnimationSize() : Animation(AnimationType::Size) {}
    engine::Vec2 Size{0, 0};  // size of the layout rectangle beyond its anchors
};

}  // namespace game
