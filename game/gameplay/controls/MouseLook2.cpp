/*
 * Turns the object while the left button is held and the pointer is off the UI. Yaw is read back
 * from the transform and added to, while pitch accumulates in rotationY, which keeps it signed for
 * clamping.
 */
#include "game/gameplay/controls/MouseLook2.h"

#include <algorithm>

namespace game {

void MouseLook2::Start() {
    // A physics body must not spin the view on its own.
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>())
        body->constraints |= engine::kFreezeRotation;
}

void MouseLook2::Update() {
    auto& in = runtime().input();
    if (!in.GetMouseButton(0) || in.pointerOverUI) return;
    auto& t = transform();
    const float lo = minimumY, hi = std::max(minimumY, maximumY);
    switch (axes) {
        case RotationAxes::MouseXAndY: {
            const float yaw =
                t.localEulerAngles().y + in.GetAxis(engine::Axis::MouseX) * sensitivityX;
            // With the default limits, 58 plus an axis value of 1 at sensitivity 5 gives 63 and is
            // held at 60. The sign flips on writing, so moving the mouse up looks up.
            rotationY =
                std::clamp(rotationY + in.GetAxis(engine::Axis::MouseY) * sensitivityY, lo, hi);
            t.set_localEulerAngles({-rotationY, yaw, 0});
            break;
        }
        case RotationAxes::MouseX:
            t.Rotate({0, in.GetAxis(engine::Axis::MouseX) * sensitivityX, 0});
            break;
        case RotationAxes::MouseY:
            rotationY =
                std::clamp(rotationY + in.GetAxis(engine::Axis::MouseY) * sensitivityY, lo, hi);
            t.set_localEulerAngles({-rotationY, t.localEulerAngles().y, 0});
            break;
    }
}

}  // namespace game
