/*
 * Turns a window size into the screen the UI lays out on, and gives the one scale that fits such a
 * screen onto a drawable.
 */
#include "frontend/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace frontend {

engine::Screen FitScreen(int width, int height, float reservedTop) {
    // A NaN, infinite or negative band counts as none.
    const int band = std::isfinite(reservedTop) && reservedTop > 0
                         ? static_cast<int>(std::lround(std::min(reservedTop, 720.0f)))
                         : 0;
    const int referenceHeight = kReferenceHeight + band;
    engine::Screen s;
    s.width = kReferenceWidth;
    s.height = referenceHeight;
    if (width <= 0 || height <= 0) return s;
    // With no band the reference is 1.78: a 1600 x 720 window (2.22) gets 1600 x 720, and a 1024 x
    // 768 one (1.33) keeps the width and gets 1280 x 960.
    const double aspect = std::clamp(static_cast<double>(width) / height, 0.25, 4.0);
    const double reference = static_cast<double>(kReferenceWidth) / referenceHeight;
    if (aspect >= reference)
        s.width = static_cast<int>(std::lround(referenceHeight * aspect));
    else
        s.height = static_cast<int>(std::lround(kReferenceWidth / aspect));
    return s;
}

float PixelScale(const engine::Screen& layout, int drawableWidth, int drawableHeight) {
    if (layout.width <= 0 || layout.height <= 0 || drawableWidth <= 0 || drawableHeight <= 0)
        return 1;
    return std::min(static_cast<float>(drawableWidth) / static_cast<float>(layout.width),
                    static_cast<float>(drawableHeight) / static_cast<float>(layout.height));
}

}  // namespace frontend
