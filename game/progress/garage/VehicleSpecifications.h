#pragma once
// The ratings, drive type and name of one garage vehicle.
#include <string>

#include "engine/Runtime.h"

namespace game {

class VehicleSpecifications : public engine::Component {
public:
    float Speed = 0;
    float Brakes = 0;
    float Power = 0;
    float Acceleration = 0;
    float Nos = 0;
    std::string DriveTerrain;
    std::string Name;
    int totalPoints = 0;  // the ratings' sum, truncated; computed when created

    void Awake() override;
    // The ratings' sum truncated toward zero; 0 when it is not a number, saturated at the int
    // limits.
    static int TotalPoints(float speed, float acceleration, float power, float brakes, float nos);
};

}  // namespace game
