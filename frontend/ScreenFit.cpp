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
    if (aspect >= reference)
        s.width = static_cast<int>(std::lround(kReferenceHeight * aspect));
    else
        s.height = static_cast<int>(std::lround(kReferenceWidth / aspect));
    return s;
}

}  // namespace frontend
