#pragma once
// A selectable control's tint per state, in the engine's order.
#include "engine/Math.h"

namespace game {

struct KELDUIColorBlock {
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color highlightedColor{1, 1, 1, 1};
    engine::Color pressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    engine::Color selectedColor{0, 0, 0, 0};  // kept; the control keeps its own
    engine::Color disabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // seconds
};

}  // namespace game
