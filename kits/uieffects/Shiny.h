#pragma once
// A band of light that sweeps across a text or image. While playing, the band's position
// (`effectFactor`) runs from 0 to 1 over `duration`, then waits `loopDelay` before the next
// sweep when looping.
#include "engine/GraphicEffect.h"

namespace uieffects {

enum class EffectArea : int { RectTransform = 0, Fit = 1, Character = 2 };
enum class UpdateMode : int { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

class Shiny : public engine::GraphicEffect {
public:
    float effectFactor = 0.5f;
    float width = 0.192f;
    float rotation = 135;  // degrees
    float softness = 1;
    float brightness = 0.85f;
    float gloss = 0.25f;
    EffectArea effectArea = EffectArea::RectTransform;
    bool play = true;
    bool loop = true;
    float duration = 2;
    float loopDelay = 1;
    UpdateMode updateMode = UpdateMode::Normal;

    engine::GraphicEffectLook Look() const override;
    void Update() override;

private:
    float clock_ = 0;  // seconds into the sweep and its wait
};

}  // namespace uieffects
