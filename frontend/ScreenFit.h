#pragma once
// The game lays out on a 1280x720 reference screen. A window of another shape gets a screen as
// large as the reference one way and larger the other way, so the reference always fits inside:
// controls anchored to an edge move out to that edge, and nothing laid out for 16:9 is cut at
// 4:3 or 21:9. The renderer then scales that screen onto the window's pixels.
#include "engine/Render.h"

namespace frontend {

inline constexpr int kReferenceWidth = 1280;
inline constexpr int kReferenceHeight = 720;

// The screen the UI lays out on for a window of `width` x `height`. Sizes that are not
// positive give the reference screen; shapes beyond 4:1 either way are kept to 4:1 (the
// renderer letterboxes the rest). A band reserved at the top (a banner's, in layout pixels) is
// added above the reference, so the whole reference layout still fits below it.
engine::Screen FitScreen(int width, int height, float reservedTop = 0);

// Drawable pixels per layout pixel when `layout` is scaled to fit a drawable of
// `drawableWidth` x `drawableHeight` (the renderer keeps the shape, so the smaller ratio wins):
// 2 for a 1280 x 720 window on a screen of twice the density. 1 when a size is not positive.
float PixelScale(const engine::Screen& layout, int drawableWidth, int drawableHeight);

}  // namespace frontend
