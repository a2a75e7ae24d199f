/*
 * Builds a level's lane graph on demand and wraps it as a planning function. On finds or adds the
 * component with its own copy of the level, Graph trades that copy for a shared graph on its first
 * call, and WayOnLanes turns such a graph into a route plan.
 */
#include "content/scenes/gameplay/world/LevelRoads.h"

#include "content/LevelLanes.h"
#include "kits/traffic/LaneRoute.h"

namespace content {

LevelRoads& LevelRoads::On(engine::GameObject& levelRoot, const LevelData& level) {
    auto* roads = levelRoot.GetComponent<LevelRoads>();
    // When the component already exists, the level passed in is ignored.
    if (!roads) {
        roads = levelRoot.AddComponent<LevelRoads>();
        roads->level_ = level;
    }
    return *roads;
}

std::shared_ptr<const kits::traffic::LaneGraph> LevelRoads::Graph() {
    if (!graph_) {
        graph_ = std::make_shared<const kits::traffic::LaneGraph>(
            level_ ? LevelLanes(*level_) : kits::traffic::LaneGraph{});
        level_.reset();
    }
    return graph_;
}

kits::RoutePlanner::Way WayOnLanes(std::shared_ptr<const kits::traffic::LaneGraph> graph) {
    if (!graph || graph->empty()) return nullptr;
    // The closure shares ownership of the graph, so the plan stays usable after the component is
    // gone. Heights are dropped, and the points come back at 0.
    return [graph = std::move(graph)](engine::Vec3 from, engine::Vec3 heading, engine::Vec3 to) {
        std::vector<engine::Vec3> out;
        for (const kits::traffic::Point p : kits::traffic::RouteOnLanes(
                 *graph, {from.x, from.z}, {heading.x, heading.z}, {to.x, to.z}))
            out.push_back({p.x, 0, p.z});
        return out;
    };
}

}  // namespace content
