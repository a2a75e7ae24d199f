#pragma once
// A truck on open ground, the way the gameplay scene builds one.
#include <string>

#include "engine/Runtime.h"
#include "kits/vehicle/VehicleController.h"

namespace vehicletest {

inline kits::VehicleController* MakeTruck(engine::Runtime& rt, const std::string& name = "Truck",
                                          engine::Vec3 at = {}, float yaw = 0) {
    engine::Runtime::BuildScope build(rt);
    auto* o = rt.CreateObject(name);
    o->set_tag("Player");
    o->transform().set_position(at);
    o->transform().set_eulerAngles({0, yaw, 0});
    return o->AddComponent<kits::VehicleController>();
}

// Runs `seconds` of frames at `fps`.
inline void RunFor(engine::Runtime& rt, float seconds, int fps = 60) {
    rt.Run(seconds, fps);
}

}  // namespace vehicletest
