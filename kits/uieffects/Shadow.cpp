/*
 * Copies the shadow's current settings into a new look on each call, so later edits need another
 * call.
 */
#include "kits/uieffects/Shadow.h"

namespace uieffects {

engine::GraphicEffectLook Shadow::Look() const {
    engine::GraphicEffectLook look;
    look.kind = engine::GraphicEffectLook::Kind::Shadow;
    look.color = effectColor;
    look.distance = effectDistance;
    look.useGraphicAlpha = useGraphicAlpha;
    return look;
}

}  // namespace uieffects
