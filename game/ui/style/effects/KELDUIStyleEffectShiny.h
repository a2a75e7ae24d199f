#pragma once
// Values for the moving shine effect of the UI effects package.
#include "game/ui/style/effects/KELDUIStyleEffect.h"
#include "game/ui/style/records/UIStyleValues.h"

namespace game {

class KELDUIStyleEffectShiny : public KELDUIStyleEffect {
public:
    float m_EffectFactor = 0.5f;
    float m_Width = 0.192f;
    float m_Rotation = 135;  // degrees
    float m_Softness = 1;
    float m_Brightness = 0.85f;
    float m_Gloss = 0.25f;
    ShineEffectArea m_EffectArea = ShineEffectArea::RectTransform;
    bool m_Play = true;
    bool m_Loop = true;
    float m_Duration = 2;   // seconds
    float m_LoopDelay = 1;  // seconds
    AnimatorUpdateMode m_UpdateMode = AnimatorUpdateMode::Normal;
};

}  // namespace game
