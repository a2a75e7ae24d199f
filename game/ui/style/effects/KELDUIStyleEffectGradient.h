/*
 * A passive record of gradient settings whose inherited enabled flag starts false, so a default
 * record asks for no gradient; its four colours start as opaque white.
 */
#pragma once
// Values for the four-colour gradient effect of the UI effects package.
#include "engine/Math.h"
#include "game/ui/style/effects/KELDUIStyleEffect.h"
#include "game/ui/style/records/UIStyleValues.h"

namespace game {

class KELDUIStyleEffectGradient : public KELDUIStyleEffect {
public:
    GradientDirection m_Direction = GradientDirection::Horizontal;
    engine::Color m_Color1{1, 1, 1, 1};
    engine::Color m_Color2{1, 1, 1, 1};
    engine::Color m_Color3{1, 1, 1, 1};
    engine::Color m_Color4{1, 1, 1, 1};
    float m_Rotation = 0;  // degrees
    float m_Offset = 0;
    engine::Vec2 m_Offset2{0, 0};
    GradientStyle m_GradientStyle = GradientStyle::Rect;
    // Uninitialized is -1, so a zero-filled value would mean Gamma instead of this default.
    StyleColorSpace m_ColorSpace = StyleColorSpace::Uninitialized;
    bool m_IgnoreAspectRatio = true;
};

}  // namespace game
