#pragma once
// The drop shadow of a text or image: a copy of the graphic drawn behind it, moved by a
// distance, in the shadow's colour.
#include "engine/GraphicEffect.h"

namespace uieffects {

class Shadow : public engine::GraphicEffect {
public:
    engine::Color effectColor{0, 0, 0, 0.5f};
    engine::Vec2 effectDistance{1, -1};
    bool useGraphicAlpha = true;

    engine::GraphicEffectLook Look() const override;
};

}  // namespace uieffects
