/*
 * Runs one timed boost at a time: Fire starts the countdown and sets the vehicle's driveBoost,
 * FixedUpdate counts down, and Stop clears both when time runs out or the component is disabled.
 */
#include "kits/vehicle/NitroBoost.h"

#include <algorithm>

#include "kits/vehicle/VehicleController.h"

namespace kits {

void NitroBoost::Start() {
    if (auto* f = flame.get()) f->SetActive(false);
}

bool NitroBoost::Fire() {
    // Negated so that a NaN duration is refused as well as zero or less.
    if (burning() || !(duration > 0)) return false;
    auto* vc = gameObject().GetComponent<VehicleController>();
    if (!vc) return false;
    left_ = duration;
    vc->driveBoost = std::max(0.0f, strength);
    if (auto* f = flame.get()) f->SetActive(true);
    if (sound) {
        if (!source_) {
            auto* s = gameObject().AddComponent<engine::AudioSource>();
            s->playOnAwake = false;
            source_ = s;
        }
        source_->PlayOneShot(sound, 1.0f);
    }
    changed_.Invoke();
    return true;
}

void NitroBoost::FixedUpdate() {
    if (!burning()) return;
    left_ -= runtime().time().deltaTime;
    if (left_ <= 0) Stop();
}

void NitroBoost::OnDisable() {
    // A shot cut short must not leave driveBoost set.
    if (burning()) Stop();
}

void NitroBoost::Stop() {
    // Cleared before the event, so listeners see burning() false and can fire again.
    left_ = 0;
    if (auto* vc = gameObject().GetComponent<VehicleController>()) vc->driveBoost = 0;
    if (auto* f = flame.get()) f->SetActive(false);
    changed_.Invoke();
}

}  // namespace kits
