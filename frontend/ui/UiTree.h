#pragma once
// Which UI trees are on screen, in what order, and which control a pointer would press. The
// renderer and the pointer routing share this so a click lands on what the player sees on top.
#include <vector>

#include "engine/Runtime.h"

namespace frontend {

// Canvases that start a UI tree (no canvas above them) on active objects, in drawing order:
// by sorting order, then by scene order. World-space canvases are listed separately because
// they are drawn with the world, under the screen UI. The lists are the runtime's own, good until
// the next call: the scene's canvases are found when it changes shape, not every frame.
const std::vector<engine::Canvas*>& ScreenCanvases(engine::Runtime& rt);
const std::vector<engine::Canvas*>& WorldCanvases(engine::Runtime& rt);

// True when an enabled canvas group on the object or above it lets the pointer pass through.
bool PointerPassesThrough(engine::GameObject& o);

// The topmost UI element under `point` that catches the pointer (a graphic or a control), or
// nothing. PickControl starts from it; the runner names it when it covers what a script presses.
engine::GameObject* PickElement(engine::Runtime& rt, engine::Vec2 point);

// The control a pointer at `point` (screen pixels, origin bottom-left) would use: the topmost
// UI element under it that catches the pointer, then the nearest Button, Toggle or Slider on it
// or above it. Nothing when that control is not interactable, or when nothing is hit: a panel
// over a button shields the button, and a disabled button swallows its click. Elements whose
// canvas groups fade them out completely catch nothing, so a faded dialog left active cannot
// steal clicks from the screen below it.
engine::Selectable* PickControl(engine::Runtime& rt, engine::Vec2 point);

// The first enabled component of type T on the object, or nothing.
template <class T>
T* Enabled(engine::GameObject& o) {
    return o.FindComponent<T>([](T& c) { return c.enabled(); });
}

// The product of the enabled canvas groups' alphas on the object itself.
float GroupAlpha(engine::GameObject& o);

}  // namespace frontend
