/*
 * Orbits the camera around a target from a yaw, a pitch and a distance held in fields between
 * frames. Start seeds them from the placed pose and the configured distance. LateUpdate then
 * adjusts them from drag, driving and scroll input, limits them, and rebuilds rotation and
 * position from scratch. Without a target the camera stays where it is.
 */
#include "game/gameplay/controls/CameraOrbit.h"

#include <algorithm>
#include <cmath>

namespace game {

void CameraOrbit::Start() {
    const engine::Vec3 angles = transform().eulerAngles();
    xDeg = angles.y;
    yDeg = angles.x;
    currentDistance = desiredDistance = correctedDistance = distance;
}

// One turn at most is taken off or added, so 370 becomes 10 and -400 becomes -40 before the limits
// apply. Raising max to at least min keeps std::clamp defined when the limits are swapped; min
// then wins.
float CameraOrbit::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, std::max(min, max));
}

void CameraOrbit::LateUpdate() {
    auto* goal = target.get();
    if (!goal) return;
    auto& rt = runtime();
    auto& in = rt.input();
    const float dt = rt.time().deltaTime;

    if (in.GetMouseButton(0)) {
        // A drag that starts on a button is the button's, not the camera's.
        if (in.pointerOverUI) return;
        xDeg += in.GetAxis(engine::Axis::MouseX) * xSpeed * 0.02f;
        yDeg -= in.GetAxis(engine::Axis::MouseY) * ySpeed * 0.02f;
    } else if (in.GetAxis(engine::Axis::Vertical) != 0 ||
               in.GetAxis(engine::Axis::Horizontal) != 0) {
        const float targetYaw = goal->transform().eulerAngles().y;
        const float ownYaw = transform().eulerAngles().y;
        // The blend starts from the camera's actual yaw and covers at most the whole gap in one
        // frame; pitch is left as the player set it.
        xDeg = engine::mathf::LerpAngle(ownYaw, targetYaw,
                                        std::clamp(rotationDampening * dt, 0.0f, 1.0f));
    }

    yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
    const engine::Quat rotation = engine::Quat::Euler(yDeg, xDeg, 0);

    const float lo = minDistance, hi = std::max(minDistance, maxDistance);
    // Scaling by the distance itself makes zoom steps proportional: at distance 10, rate 40, a
    // 0.02 s frame and 0.1 of scroll, the wish moves by 0.8 to 9.2.
    desiredDistance -= in.GetAxis(engine::Axis::MouseScrollWheel) * dt *
                       static_cast<float>(zoomRate) * std::fabs(desiredDistance);
    desiredDistance = std::clamp(desiredDistance, lo, hi);
    correctedDistance = desiredDistance;
    currentDistance = engine::mathf::Lerp(currentDistance, correctedDistance,
                                          std::clamp(dt * zoomDampening, 0.0f, 1.0f));
    currentDistance = std::clamp(currentDistance, lo, hi);

    transform().set_rotation(rotation);
    // Stepping back along the view direction keeps the target centred; the height is added
    // unrotated, so pitch does not tilt it.
    transform().set_position(goal->transform().position() -
                             rotation * engine::Vec3::Forward() * currentDistance +
                             engine::Vec3{0, targetHeight, 0});
}

}  // namespace game
