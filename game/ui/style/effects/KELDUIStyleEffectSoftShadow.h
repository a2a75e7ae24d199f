#pragma once
// Values for the soft shadow effect of the UI effects package.
#include <cstdint>

#include "engine/Math.h"
#include "game/ui/style/effects/KELDUIStyleEffect.h"
#include "game/ui/style/records/UIStyleValues.h"

namespace game {

enum class SoftShadowType : int32_t { OuterShadow = 0, InnerShadow = 1 };

class KELDUIStyleEffectSoftShadow : public KELDUIStyleEffect {
public:
    SoftShadowType ShadowType = SoftShadowType::OuterShadow;
    float Size = 32;
    float spread = 0;
    float offsetAngle = 90;  // degrees
    float offsetDistance = 8;
    engine::Color color{0, 0, 0, 0.3f};
    SoftShadowBlendMode blendMode = SoftShadowBlendMode::Normal;
    bool AdvancedFoldOut = false;  // editor display state
    bool useCasterAlpha = true;
    bool ignoreCasterColor = false;
    ColorBleedMode bleedMode = ColorBleedMode::Black;
};

}  // namespace game
