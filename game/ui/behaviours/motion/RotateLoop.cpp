/*
 * Applies up to three separate turns a frame, in the order X, Y, Z; the flag selects the world's
 * axes.
 */
#include "game/ui/behaviours/motion/RotateLoop.h"

namespace game {

void RotateLoop::Update() {
    const float step = runtime().time().deltaTime * Speed;
    engine::Transform& t = transform();
    if (RotateX) t.Rotate({step, 0, 0}, false);
    if (RotateY) t.Rotate({0, step, 0}, true);
    if (RotateZ) t.Rotate({0, 0, step}, true);
}

}  // namespace game
