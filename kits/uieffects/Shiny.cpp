/*
 * Update advances a clock and derives the band's position from it; Look passes that position on
 * with the band's settings.
 */
#include "kits/uieffects/Shiny.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace uieffects {

engine::GraphicEffectLook Shiny::Look() const {
    engine::GraphicEffectLook look;
    look.kind = engine::GraphicEffectLook::Kind::Shine;
    look.position = effectFactor;
    look.width = width;
    look.brightness = brightness;
    look.rotation = rotation;
    return look;
}

void Shiny::Update() {
    if (!play) return;
    const auto& time = runtime().time();
    clock_ += updateMode == UpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime;
    // Also true for NaN; returning here keeps zero out of the divisions below.
    if (!(duration > 0)) {
        effectFactor = 1;
        return;
    }
    const float cycle = duration + std::max(loopDelay, 0.0f);
    // Drops whole cycles and keeps the remainder: with duration 2 and delay 1, a clock of 7.5
    // becomes 1.5, position 0.75.
    if (loop && clock_ >= cycle)
        clock_ -= cycle * static_cast<float>(static_cast<int>(clock_ / cycle));
    effectFactor = std::min(clock_ / duration, 1.0f);
}

}  // namespace uieffects
