/*
 * Sums a vehicle's five ratings once in Awake; a rating changed later leaves totalPoints as it
 * was.
 */
#include "game/progress/garage/VehicleSpecifications.h"

#include <cmath>
#include <limits>

namespace game {

int VehicleSpecifications::TotalPoints(float speed, float acceleration, float power, float brakes,
                                       float nos) {
    const double sum = static_cast<double>(speed) + acceleration + power + brakes + nos;
    // NaN fails both limit comparisons below and would reach the cast, so it is caught first. In
    // range, 7.9 gives 7 and -7.9 gives -7.
    if (std::isnan(sum)) return 0;
    if (sum >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (sum <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(std::trunc(sum));
}

void VehicleSpecifications::Awake() {
    totalPoints = TotalPoints(Speed, Acceleration, Power, Brakes, Nos);
}

}  // namespace game
