#pragma once
// A blurred shadow of an image, cast at an angle and distance, or inside it when inset.
#include "engine/GraphicEffect.h"

namespace uieffects {

enum class ShadowBlendMode : int { Normal = 0, Additive = 1, Multiply = 2 };
enum class ColorBleedMode : int {
    ImageColor = 0,
    ShadowColor = 1,
    Black = 2,
    White = 3,
    Plugin = 4
};

class SoftShadow : public engine::GraphicEffect {
public:
    bool inset = false;
    float size = 32;
    float spread = 0;
    float offsetAngle = 90;  // degrees, 90 casts straight down
    float offsetDistance = 8;
    engine::Color color{0, 0, 0, 0.3f};
    ShadowBlendMode blendMode = ShadowBlendMode::Normal;
    bool useCasterAlpha = true;
    bool ignoreCasterColor = false;
    ColorBleedMode colorBleedMode = ColorBleedMode::Black;

    engine::GraphicEffectLook Look() const override;
};

}  // namespace uieffects
