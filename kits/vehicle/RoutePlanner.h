#pragma once
// How to get somewhere by road. The scene that knows its roads sets `plan`; the autopilot and
// the guidance ask it for the corners to pass on the way from one point to another. Without a
// plan (a scene with no roads) the way is a straight line.
#include <functional>
#include <vector>

#include "engine/Math.h"

namespace kits {

struct RoutePlanner {
    // The points to pass between `from` and `to`, in order, neither end included.
    std::function<std::vector<engine::Vec3>(engine::Vec3 from, engine::Vec3 to)> plan;

    std::vector<engine::Vec3> Plan(engine::Vec3 from, engine::Vec3 to) const {
        return plan ? plan(from, to) : std::vector<engine::Vec3>{};
    }
};

}  // namespace kits
