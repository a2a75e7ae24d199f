#include "kits/vehicle/FollowCamera.h"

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
    Follow(runtime().time().deltaTime, false);
}

void FollowCamera::Follow(float dt, bool snap) {
    auto* goal = CurrentTarget();
    if (!goal) return;
    auto& self = transform();
    const auto& aim = goal->transform();
    const engine::Vec3 targetPos = aim.position();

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
