#pragma once
// How to get somewhere by road. The scene that knows its roads sets `plan`; the autopilot, the
// guidance and the free drive ask it for the corners to pass on the way from one point to
// another, setting off the way the vehicle faces. Without a plan (a scene with no roads) the way
// is a straight line.
#include <functional>
#include <vector>

#include "engine/Math.h"

namespace kits {

struct RoutePlanner {
    // The points to pass between `from` and `to`, in order, neither end included. `heading` is
    // the way the vehicle faces at `from`; zero when any way will do.
    using Way = std::function<std::vector<engine::Vec3>(engine::Vec3 from, engine::Vec3 heading,
                                                        engine::Vec3 to)>;
    Way plan;

    std::vector<engine::Vec3> Plan(engine::Vec3 from, engine::Vec3 heading, engine::Vec3 to) const {
        return plan ? plan(from, heading, to) : std::vector<engine::Vec3>{};
    }
};

}  // namespace kits
