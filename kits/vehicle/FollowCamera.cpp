#include "kits/vehicle/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "kits/vehicle/VehicleDashboard.h"

namespace kits {

engine::GameObject* FollowCamera::CurrentTarget() const {
    if (auto* t = target.get()) return t;
    auto* v = VehicleDashboard::DrivenVehicle();
    return v ? &v->gameObject() : nullptr;
}

void FollowCamera::SnapToTarget() {
    Follow(0, true);
}

void FollowCamera::Start() {
    SnapToTarget();
}

void FollowCamera::LateUpdate() {
    Wheel();
    Follow(runtime().time().deltaTime, false);
}

void FollowCamera::Wheel() {
    const float wheel = runtime().input().GetAxis(engine::Axis::MouseScrollWheel);
    if (wheel == 0 || !std::isfinite(wheel)) return;
    // Up is in: a shorter distance shows less of the world, larger.
    distance = std::clamp(distance - wheel * wheelStep, minDistance, maxDistance);
    height = distance * 0.5f;
}

void FollowCamera::Lead(const engine::Vec3& targetPos, float dt, bool snap) {
    // The scene gives the camera its ViewFocus; without one there is no top-down view to lead.
    auto* focus = gameObject().GetComponent<engine::ViewFocus>();
    if (!focus) return;
    engine::Vec3 lead{};
    if (!snap && haveLast_ && dt > 0) {
        engine::Vec3 velocity = (targetPos - lastTarget_) * (1.0f / dt);
        velocity.y = 0;
        lead = velocity * lookAheadSeconds;
        const float len = lead.Length();
        // A teleport is not travel: the view jumps with it instead of leading far away.
        if (!std::isfinite(len) || len > maxLead * 4) {
            lead = {};
            snap = true;
        } else if (len > maxLead) {
            lead = lead * (maxLead / len);
        }
    }
    lastTarget_ = targetPos;
    haveLast_ = true;
    const engine::Vec3 wanted = targetPos + lead;
    if (snap || !focus->set) {
        calm_ = wanted;
    } else {
        const float k = 1.0f - std::exp(-focusDamping * dt);
        calm_ = calm_ + (wanted - calm_) * k;
    }
    // The jolt rides on top of the smoothed view, so the damping never swallows it.
    engine::Vec3 jolt{};
    if (shakeLeft_ > 0 && shakeSeconds_ > 0) {
        if (std::isfinite(dt) && dt > 0) shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
        const float t = shakeSeconds_ - shakeLeft_;
        const float a = shakeMetres_ * (shakeLeft_ / shakeSeconds_);
        jolt = {a * std::sin(t * 61.0f), 0, a * std::cos(t * 47.0f)};
    }
    focus->point = calm_ + jolt;
    focus->set = true;
}

void FollowCamera::Shake(float seconds, float metres) {
    if (!(seconds > 0) || !std::isfinite(seconds) || !std::isfinite(metres)) return;
    shakeSeconds_ = seconds;
    shakeLeft_ = seconds;
    shakeMetres_ = metres;
}

void FollowCamera::Follow(float dt, bool snap) {
    auto* goal = CurrentTarget();
    if (!goal) return;
    auto& self = transform();
    const auto& aim = goal->transform();
    const engine::Vec3 targetPos = aim.position();
    Lead(targetPos, dt, snap);

    const float wantedYaw = aim.eulerAngles().y;
    const float wantedHeight = targetPos.y + height;
    float yaw = wantedYaw;
    float y = wantedHeight;
    if (!snap) {
        // Damped like a chase camera: it swings round after the truck instead of being bolted
        // to it, which reads speed and turns better.
        yaw = engine::mathf::LerpAngle(self.eulerAngles().y, wantedYaw, rotationDamping * dt);
        y = engine::mathf::Lerp(self.position().y, wantedHeight, heightDamping * dt);
    }
    const engine::Vec3 back = engine::Quat::Euler(0, yaw, 0) * engine::Vec3::Forward();
    engine::Vec3 pos = targetPos - back * distance;
    pos.y = y;
    self.set_position(pos);
    self.LookAt(targetPos + engine::Vec3{0, lookAtHeight, 0});
}

}  // namespace kits
