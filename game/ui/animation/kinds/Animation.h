#pragma once
// One kind of change of an animation event and its target value. Not the engine's legacy
// animation component: this is the record the UI animation events hold.
#include "engine/Math.h"
#include "game/ui/animation/UIAnimationEnums.h"

namespace game {

class Animation {
public:
    virtual ~Animation() = default;
    bool enabled = false;  // this kind of change is part of the animation
    bool foldout = false;  // editor display state
    AnimationType Type;
    AnimationMethod Method = AnimationMethod::To;

protected:
    explicit Animation(AnimationType type) : Type(type) {}
};

}  // namespace game
