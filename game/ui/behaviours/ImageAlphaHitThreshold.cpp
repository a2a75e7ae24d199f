/*
 * Sets the alpha hit threshold once, at start, when its object has an image.
 */
#include "game/ui/behaviours/ImageAlphaHitThreshold.h"

namespace game {

void ImageAlphaHitThreshold::Start() {
    theButton = gameObject().GetComponent<engine::Image>();
    if (engine::Image* i = theButton.get()) i->settings.alphaHitTestMinimumThreshold = 0.5f;
}

}  // namespace game
