#include "content/TruckTuning.h"

#include <algorithm>

namespace content {

void TuneTruck(const Truck& truck, kits::VehicleController& v, bool laden) {
    auto rating = [](float r) { return std::clamp(r, 0.0f, 10.0f); };
    // A 7 in every rating drives as the game's first truck always has: 70 km/h, 2.2 m/s² and
    // 7 m/s² of braking; each point is 5 km/h, 0.2 m/s² and 0.5 m/s².
    v.maxForwardSpeed = 35.0f + 5.0f * rating(truck.speed);
    v.acceleration = 0.8f + 0.2f * rating(truck.acceleration);
    v.brakeDeceleration = 3.5f + 0.5f * rating(truck.brakes);
    if (!laden) return;
    // A loaded rig pulls and stops more slowly than the bare truck (a 7 in power: 60 km/h,
    // 1.9 m/s², 6 m/s²); power claws some of the pull back, a weak engine loses more.
    const float pull = 0.8f + 0.2f * rating(truck.power) / 7.0f;
    v.maxForwardSpeed *= 6.0f / 7.0f * pull;
    v.acceleration *= 1.9f / 2.2f * pull;
    v.brakeDeceleration *= 6.0f / 7.0f;
}

}  // namespace content
