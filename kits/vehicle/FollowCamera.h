#pragma once
// A chase camera behind and above its target; with no target it follows the driven vehicle.
#include "engine/Look.h"
#include "engine/Runtime.h"

namespace kits {

class FollowCamera : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    float distance = 12.0f;  // behind the target, metres
    float height = 6.0f;     // above the target, metres
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;
    // Looks at this point above the target's origin.
    float lookAtHeight = 1.5f;
    // The top-down view leads the target by this many seconds of its travel, up to maxLead
    // metres, and eases there at focusDamping per second.
    float lookAheadSeconds = 0.6f;
    float maxLead = 8.0f;
    float focusDamping = 3.0f;
    // The mouse wheel moves the camera in or out between these distances.
    float minDistance = 5.0f, maxDistance = 45.0f;
    float wheelStep = 20.0f;  // metres per unit of the "Mouse ScrollWheel" axis

    engine::GameObject* CurrentTarget() const;
    // Jumps to the resting place behind the target (used on scene start and after swaps).
    void SnapToTarget();

    // A short jolt of the view, fading out over `seconds` from `metres` of travel (a hit).
    void Shake(float seconds, float metres);
    bool shaking() const { return shakeLeft_ > 0; }

    void Start() override;
    void LateUpdate() override;

private:
    void Follow(float dt, bool snap);
    void Lead(const engine::Vec3& targetPos, float dt, bool snap);
    void Wheel();
    engine::Vec3 lastTarget_{};
    engine::Vec3 calm_{};  // where the view would be without a shake
    float shakeLeft_ = 0, shakeSeconds_ = 0, shakeMetres_ = 0;
    bool haveLast_ = false;
};

}  // namespace kits
