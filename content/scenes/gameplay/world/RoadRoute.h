#pragma once
// The shortest way along a level's roads: the roads' centre lines joined where they cross or
// meet, from the road point nearest the start to the road point nearest the goal. What the
// minimap draws and what the autopilot drives.
#include <vector>

#include "content/LevelData.h"
#include "engine/Math.h"

namespace content {

// The corners to pass from `from` to `to`: where the way leaves the first road, the junctions,
// and where it leaves the last road. Points closer than a few metres to either end are left out.
// Empty when the level has no roads.
std::vector<engine::Vec3> RouteAlongRoads(const std::vector<Area>& roads, engine::Vec3 from,
                                          engine::Vec3 to);

}  // namespace content
