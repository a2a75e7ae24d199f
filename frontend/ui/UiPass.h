#pragma once
// The UI drawn over the world: world-space canvases as labels standing over their objects, then
// every screen canvas tree, then the immediate-mode GUI controls of the last pass.
#include "frontend/Painter.h"
#include "frontend/WorldView.h"

namespace frontend {

void DrawWorldCanvases(engine::Runtime& rt, Painter& painter, const WorldView& view);
void DrawScreenUi(engine::Runtime& rt, Painter& painter);
// Immediate-mode rectangles use the top-left origin, as such GUIs do.
void DrawImmediateGui(engine::Runtime& rt, Painter& painter);

}  // namespace frontend
