#pragma once
// The drop shadow a text or image style puts on its control.
#include "engine/Math.h"
#include "game/ui/style/effects/KELDUIStyleEffect.h"

namespace game {

class KELDUIStyleEffectShadow : public KELDUIStyleEffect {
public:
    engine::Color EffectColor{0, 0, 0, 0.5f};
    engine::Vec2 EffectDistance{1, -1};
    bool UseGraphicAlpha = true;
};

}  // namespace game
