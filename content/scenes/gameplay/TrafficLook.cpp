#include "content/scenes/gameplay/TrafficLook.h"

namespace content {

void TrafficLook::Start() {
    look_ = gameObject().GetComponent<engine::Look>();
    driver_ = gameObject().GetComponent<kits::traffic::TrafficDriver>();
    vehicle_ = gameObject().GetComponent<kits::VehicleController>();
}

void TrafficLook::LateUpdate() {
    auto* look = look_.get();
    auto* driver = driver_.get();
    // On rails it is out of sight: the lamps are set again when it comes back.
    if (!look || !driver || driver->onRails()) return;
    const auto time = runtime().State<engine::Atmosphere>().time;
    look->headlights = time == engine::TimeOfDay::Night || time == engine::TimeOfDay::Evening;
    look->braking = driver->braking();
    look->indicator = driver->indicator();
    look->speed = driver->speed();
    if (auto* v = vehicle_.get()) look->steerDegrees = v->steerAngle();
}

}  // namespace content
