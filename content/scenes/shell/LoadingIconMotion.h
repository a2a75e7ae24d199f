#pragma once
// The motion of a loading animation: dots that light up in turn along a road, or a small truck
// driving across. Runs on real time, so a slowed game still shows the screen alive.
#include "engine/Runtime.h"

namespace content {

class LoadingIconMotion : public engine::Component {
public:
    enum class Kind { RoadDots, TruckDrive };
    Kind kind = Kind::RoadDots;
    float period = 1.6f;  // seconds of real time per pass
    float span = 520;     // pixels the truck drives

    void Update() override;
};

}  // namespace content
