#pragma once
// The part of a Filled image that shows for a fill amount, as triangles in the image's unit
// square (u to the right, v up, both 0..1). Radial fills sweep from their origin edge or corner
// around the centre, the middle of the edge, or the corner; the outline follows the rectangle.
#include <vector>

#include "engine/Math.h"
#include "engine/Ui.h"

namespace frontend {

std::vector<engine::Vec2> FillTriangles(engine::FillMethod method, int origin, bool clockwise,
                                        float amount);
// The same into `out` (emptied first), whose room a caller keeps from frame to frame.
void FillTriangles(engine::FillMethod method, int origin, bool clockwise, float amount,
                   std::vector<engine::Vec2>& out);

}  // namespace frontend
