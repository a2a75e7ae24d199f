#pragma once
// The world, drawn top down: scenery, trigger zones, vehicles and world texts.
#include "frontend/Painter.h"
#include "frontend/WorldView.h"

namespace frontend {

class WorldArt;
class WorldIndex;

// True when the scene has anything to draw in the world (menus usually do not).
bool HasWorld(engine::Runtime& rt);
// Without the ground the world's objects stand on whatever was drawn before (a camera capture
// that clears to a colour of its own). `art` keeps what the world remembers between frames
// (skid marks, exhaust); without one a frame is drawn on its own.
void DrawWorld(engine::Runtime& rt, Painter& painter, const WorldView& view, bool ground = true,
               WorldArt* art = nullptr);
// The scene's index of what the world draws, brought up to date when the scene changed shape.
const WorldIndex& IndexedWorld(engine::Runtime& rt);
// The first enabled camera on an active object tagged "MainCamera", or nothing.
engine::Camera* MainCamera(engine::Runtime& rt);

}  // namespace frontend
