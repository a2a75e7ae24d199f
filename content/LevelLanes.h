#pragma once
// A level's lane graph: its own lanes when the file draws them, otherwise derived from its
// roads, with every stretch closed that runs through a zone the player's truck works in (the
// pickup, the trailer and its hitch, deliveries, bays, pumps, barriers and city switches).
#include <vector>

#include "content/LevelData.h"
#include "kits/traffic/LaneGraph.h"

namespace content {

// Room kept between traffic and a zone, metres: a car's half length and a little.
inline constexpr float kTrafficZoneMargin = 3.0f;

// The zones of a level that traffic keeps out of.
std::vector<kits::traffic::KeepOut> TrafficKeepOuts(const LevelData& level);

kits::traffic::LaneGraph LevelLanes(const LevelData& level);

}  // namespace content
