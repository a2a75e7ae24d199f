#include "content/scenes/gameplay/TrafficLook.h"

#include "kits/traffic/TrafficDriver.h"
#include "kits/vehicle/VehicleController.h"

namespace content {

void TrafficLook::Start() {
    look_ = gameObject().GetComponent<engine::Look>();
}

void TrafficLook::LateUpdate() {
    auto* look = look_.get();
    auto* driver = gameObject().GetComponent<kits::traffic::TrafficDriver>();
    if (!look || !driver) return;
    const auto time = runtime().State<engine::Atmosphere>().time;
    look->headlights = time == engine::TimeOfDay::Night || time == engine::TimeOfDay::Evening;
    look->braking = driver->braking();
    look->indicator = driver->indicator();
    look->speed = driver->speed();
    if (auto* v = gameObject().GetComponent<kits::VehicleController>())
        look->steerDegrees = v->steerAngle();
}

}  // namespace content
