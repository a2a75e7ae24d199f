#pragma once
// What a careful driver sees of other road users: the autopilot asks it how far ahead the way is
// clear. The traffic kit answers while a level has traffic; with none, the way is always clear.
#include <functional>

#include "engine/Runtime.h"

namespace kits {

struct RoadSense {
    // Metres from the vehicle's front to the nearest road user in a corridor `halfWidth` to
    // each side of its heading, within `range`; `range` when nothing is there.
    using Query = std::function<float(engine::Vec3 front, engine::Vec3 heading, float halfWidth,
                                      float range)>;
    Query clearAhead;
    // A point `ahead` metres on along the lane the vehicle is in (the lane of the road under it
    // that runs its way), so it keeps to its side of the road; false off the lanes.
    using Lane = std::function<bool(engine::Vec3 at, engine::Vec3 heading, float ahead,
                                    engine::Vec3& aim, engine::Vec3& laneHeading)>;
    Lane laneAhead;
    const void* owner = nullptr;

    static bool LaneAhead(engine::Runtime& rt, engine::Vec3 at, engine::Vec3 heading, float ahead,
                          engine::Vec3& aim, engine::Vec3& laneHeading) {
        auto& s = rt.State<RoadSense>();
        return s.laneAhead && s.laneAhead(at, heading, ahead, aim, laneHeading);
    }

    static float ClearAhead(engine::Runtime& rt, engine::Vec3 front, engine::Vec3 heading,
                            float halfWidth, float range) {
        auto& s = rt.State<RoadSense>();
        return s.clearAhead ? s.clearAhead(front, heading, halfWidth, range) : range;
    }
};

}  // namespace kits
