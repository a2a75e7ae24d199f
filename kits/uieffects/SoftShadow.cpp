#include "kits/uieffects/SoftShadow.h"

#include <cmath>

namespace uieffects {

engine::GraphicEffectLook SoftShadow::Look() const {
    engine::GraphicEffectLook look;
    look.kind = engine::GraphicEffectLook::Kind::SoftShadow;
    look.color = color;
    // An angle of 90 degrees casts downwards, as a light from above would.
    const float rad = offsetAngle * engine::kDeg2Rad;
    look.distance = {std::cos(rad) * offsetDistance, -std::sin(rad) * offsetDistance};
    look.useGraphicAlpha = useCasterAlpha;
    look.size = size;
    look.spread = spread;
    look.inset = inset;
    return look;
}

}  // namespace uieffects
