#pragma once
// The animator of a selectable control whose transition mode is animation. Enabled from the
// start: a record asking for the animation transition wants its animator.
#include <string>

#include "game/ui/style/effects/KELDUIStyleEffect.h"
#include "game/ui/style/records/UIStyleValues.h"

namespace game {

class KELDUIStyleEffectAnimator : public KELDUIStyleEffect {
public:
    KELDUIStyleEffectAnimator() { enabled = true; }
    std::string controller;  // animator controller asset, none when empty
    std::string avatar;      // avatar asset, none when empty
    bool ApplyRootMotion = false;
    AnimatorUpdateMode UpdateMode = AnimatorUpdateMode::Normal;
    AnimatorCullingMode CullingMode = AnimatorCullingMode::AlwaysAnimate;
};

}  // namespace game
