#pragma once
// Drives the vehicle it is attached to towards a target object and stops inside it: the
// runner's `drive-to` and the shipped demo play use it. It steers and throttles through the
// vehicle controller like a player would, so zones react as they do to a player.
#include "engine/Runtime.h"

namespace kits {

class Autopilot : public engine::Component {
public:
    // Starts driving to `target`; nullptr stops driving and brakes.
    void SetTarget(engine::GameObject* target);
    engine::GameObject* target() const { return target_.get(); }
    // True once the vehicle stands inside the target (its trigger collider, or within a few
    // metres of its position when it has none) and has come to rest. The autopilot then lets go
    // of the controls until it is given a target again.
    bool arrived() const { return arrived_; }

    void FixedUpdate() override;
    void OnDisable() override;

private:
    engine::Ref<engine::GameObject> target_;
    bool arrived_ = false;
    float stuckTime_ = 0;
    float reverseTime_ = 0;
    bool threePoint_ = false;  // turning round a target behind
    bool wasDriving_ = false;
};

}  // namespace kits
