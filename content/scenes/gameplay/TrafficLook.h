#pragma once
// Shows a traffic vehicle's driving on its Look: brake lamps, the indicator before a turn, and
// headlights when the level is played in the dark.
#include "engine/Look.h"
#include "engine/Runtime.h"
#include "kits/traffic/TrafficDriver.h"
#include "kits/vehicle/VehicleController.h"

namespace content {

class TrafficLook : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Look> look_;
    engine::Ref<kits::traffic::TrafficDriver> driver_;
    engine::Ref<kits::VehicleController> vehicle_;
};

}  // namespace content
