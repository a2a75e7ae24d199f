/*
 * Takes colour, distance and alpha use from the shadow, replacing only the kind.
 */
#include "kits/uieffects/Outline.h"

namespace uieffects {

engine::GraphicEffectLook Outline::Look() const {
    engine::GraphicEffectLook look = Shadow::Look();
    look.kind = engine::GraphicEffectLook::Kind::Outline;
    return look;
}

}  // namespace uieffects
