/*
 * Folds the unscaled clock into a position from 0 up to 1 within the period, then either slides
 * the direct children from -span/2 towards span/2 or lights the one child image whose turn it is.
 */
#include "content/scenes/shell/LoadingIconMotion.h"

#include <cmath>

namespace content {

void LoadingIconMotion::Update() {
    // Keeps a zero period out of the division below.
    if (period <= 0) return;
    const double t = std::fmod(runtime().time().unscaledTime, static_cast<double>(period)) / period;
    auto& children = transform().children();
    if (kind == Kind::TruckDrive) {
        for (auto* child : children)
            if (auto* r = child->gameObject().GetComponent<engine::RectTransform>())
                r->anchoredPosition.x = static_cast<float>(-span / 2 + span * t);
        return;
    }
    const size_t n = children.size();
    for (size_t i = 0; i < n; ++i) {
        auto* image = children[i]->gameObject().GetComponent<engine::Image>();
        if (!image) continue;
        // With six dots t = 0.5 gives 3, so the fourth is lit; t stays below 1, so the result
        // stays below n.
        const bool lit = static_cast<size_t>(t * static_cast<double>(n)) == i;
        image->color =
            lit ? engine::Color{1.0f, 0.82f, 0.25f, 1} : engine::Color{0.3f, 0.32f, 0.36f, 1};
    }
}

}  // namespace content
