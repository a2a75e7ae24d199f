#include "kits/vehicle/FuelTank.h"

#include <algorithm>
#include <cmath>

#include "kits/vehicle/VehicleController.h"

namespace kits {

void FuelTank::SetFuel(float litres) {
    if (!std::isfinite(litres)) return;
    fuel_ = std::clamp(litres, 0.0f, std::max(0.0f, capacity));
    changed_.Invoke();
}

float FuelTank::Refill(float litres) {
    if (!std::isfinite(litres) || litres <= 0) return 0;
    const float before = fuel_;
    SetFuel(fuel_ + litres);
    return fuel_ - before;
}

void FuelTank::FixedUpdate() {
    const float dt = runtime().time().deltaTime;
    if (!(dt > 0)) return;
    auto* vc = gameObject().GetComponent<VehicleController>();
    if (fuel_ > 0 && vc) {
        const float metres = std::fabs(vc->bodySpeed()) * dt;
        // A trailer adds what the engine hauls, and near enough what it drinks.
        const float load = vc->mass > 0 ? std::max(1.0f, vc->rigMass() / vc->mass) : 1.0f;
        const float burn =
            metres / 1000.0f * burnPerKm * load * (1.0f + throttleBurn * vc->throttleApplied());
        if (burn > 0) fuel_ = std::max(0.0f, fuel_ - burn);
    }
    if (fuel_ > 0) {
        dry_ = false;
        return;
    }
    if (dry_) return;
    dry_ = true;
    changed_.Invoke();
    // The engine dies where it stands; brakes and steering still work.
    if (vc) vc->engineRunning = false;
    emptied_.Invoke();
}

}  // namespace kits
