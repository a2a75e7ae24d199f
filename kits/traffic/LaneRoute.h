#pragma once
// The way by road on a level's lane graph, driven as a careful driver drives it: in the lanes,
// each on its own side of the road, the way each lane runs, turning only at junctions. The
// minimap draws it, the guidance arrow points along it and the autopilot drives it, so all of
// them read the same lanes the traffic keeps to.
#include <vector>

#include "kits/traffic/LaneGraph.h"

namespace kits::traffic {

// The corners to pass from `from` to `to`, neither end included: where the way joins its first
// lane, every junction it turns at (halfway from the lane in to the lane out), and where
// it leaves its last lane for the goal. `heading` is the way the vehicle faces (zero when it
// does not matter): setting off against it means turning round first, which costs as much as a
// stretch of road. Each end joins the road nearest to it. Closed lanes count, since the zones
// traffic keeps out of are where the player's truck is going. Empty when the graph has no lanes
// or the roads nearest the two ends do not meet.
std::vector<Point> RouteOnLanes(const LaneGraph& graph, Point from, Point heading, Point to);

}  // namespace kits::traffic
