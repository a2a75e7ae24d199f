#pragma once
// A level's roads as one lane graph, kept on the level's root: the traffic drives it, and the
// way by road that the autopilot drives, the minimap draws and the free drive turns the truck
// by is planned on it. It is made once, the first time something asks: the traffic's builder, or
// for a level without traffic the level's look once the level is played.
#include <memory>
#include <optional>

#include "content/LevelData.h"
#include "engine/Runtime.h"
#include "kits/traffic/LaneGraph.h"
#include "kits/vehicle/RoutePlanner.h"

namespace content {

class LevelRoads : public engine::Component {
public:
    // The roads of `level`, kept on its root (found there when it already has them).
    static LevelRoads& On(engine::GameObject& levelRoot, const LevelData& level);

    // The graph, made now if nothing asked before; never null, empty for a level without roads.
    std::shared_ptr<const kits::traffic::LaneGraph> Graph();

private:
    std::optional<LevelData> level_;
    std::shared_ptr<const kits::traffic::LaneGraph> graph_;
};

// The way by road on `graph`: its lanes, the way each runs. A planner that plans nothing (a
// straight line) for an empty graph.
kits::RoutePlanner::Way WayOnLanes(std::shared_ptr<const kits::traffic::LaneGraph> graph);

}  // namespace content
