/*
 * Turns the gradient's settings into a look with four corner colours, chosen by direction.
 */
#include "kits/uieffects/Gradient.h"

namespace uieffects {

engine::GraphicEffectLook Gradient::Look() const {
    engine::GraphicEffectLook look;
    look.kind = engine::GraphicEffectLook::Kind::Gradient;
    look.rotation = rotation;
    // Corners run top left, top right, bottom left, bottom right, so horizontal pairs 0 with 2 and
    // vertical 0 with 1. A value outside the enum leaves the look's default corners.
    switch (direction) {
        case GradientDirection::Horizontal:
            look.corners[0] = look.corners[2] = color1;
            look.corners[1] = look.corners[3] = color2;
            break;
        case GradientDirection::Vertical:
            look.corners[0] = look.corners[1] = color1;
            look.corners[2] = look.corners[3] = color2;
            break;
        case GradientDirection::Angle:
        case GradientDirection::Diagonal:
            look.corners[0] = color1;
            look.corners[1] = color2;
            look.corners[2] = color3;
            look.corners[3] = color4;
            break;
    }
    return look;
}

}  // namespace uieffects
