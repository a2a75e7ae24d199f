/*
 * Turns a window's size into the layout screen, and a layout and drawable pair into the scale
 * between them; both functions are plain arithmetic without state.
 */
#include "frontend/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace frontend {

engine::Screen FitScreen(int width, int height) {
    engine::Screen s;
    s.width = kReferenceWidth;
    s.height = kReferenceHeight;
    if (width <= 0 || height <= 0) return s;
    const double aspect = std::clamp(static_cast<double>(width) / height, 0.25, 4.0);
    const double reference = static_cast<double>(kReferenceWidth) / kReferenceHeight;
    // 2560x1080 has aspect 2.37, above 1.78, so the height stays 720 and the width becomes 1707;
    // 1024x768 keeps 1280 and gets height 960.
    if (aspect >= reference)
        s.width = static_cast<int>(std::lround(kReferenceHeight * aspect));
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
