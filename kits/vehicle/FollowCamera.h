#pragma once
// A chase camera behind and above its target; with no target it follows the driven vehicle.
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

    engine::GameObject* CurrentTarget() const;
    // Jumps to the resting place behind the target (used on scene start and after swaps).
    void SnapToTarget();

    void Start() override;
    void LateUpdate() override;

private:
    void Follow(float dt, bool snap);
};

}  // namespace kits
