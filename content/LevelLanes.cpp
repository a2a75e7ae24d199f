#include "content/LevelLanes.h"

#include <cmath>
#include <string>

namespace content {

namespace {

using kits::traffic::KeepOut;

KeepOut Of(const Area& a) {
    return {a.x, a.z, a.width, a.length, a.yaw};
}

kits::traffic::RoadPiece Piece(const RoadLine& r) {
    return {{r.x1, r.z1}, {r.x2, r.z2}, r.width, r.speed, r.priority};
}

}  // namespace

std::vector<KeepOut> TrafficKeepOuts(const LevelData& level) {
    std::vector<KeepOut> out;
    for (const Area& b : level.barriers) out.push_back(Of(b));
    for (const CitySwitchData& s : level.citySwitches) out.push_back(Of(s.zone));
    switch (level.kind) {
        case LevelKind::Job: {
            out.push_back(Of(level.pickup));
            // The parked trailer and the spot where the truck backs onto it.
            out.push_back({level.trailer.x, level.trailer.z, 2.6f, 12, level.trailer.yaw});
            out.push_back(Of(CouplingArea(level)));
            for (const JobData& j : level.jobs) {
                KeepOut d = Of(j.delivery);
                // A dead-end bay reaches behind the stop for the trailer.
                if (j.reverseEntry) d.length += 2 * 16;
                out.push_back(d);
            }
            break;
        }
        case LevelKind::Parking:
        case LevelKind::Fuel:
            out.push_back(Of(level.goal));
            break;
        case LevelKind::Checkpoints:
            // Checkpoints answer only to the player's truck.
            break;
    }
    return out;
}

kits::traffic::LaneGraph LevelLanes(const LevelData& level) {
    std::vector<kits::traffic::RoadPiece> pieces;
    for (const RoadLine& r : level.lanes.empty() ? level.roadLines : level.lanes)
        pieces.push_back(Piece(r));
    auto graph = kits::traffic::LaneGraph::FromRoads(pieces);
    graph.Close(TrafficKeepOuts(level), kTrafficZoneMargin);
    for (const LevelData::Signal& s : level.signals)
        if (!graph.AddSignal({s.x, s.z}, s.cycle))
            engine::LogWarning("Level file: the signals at x " + std::to_string(s.x) + " z " +
                               std::to_string(s.z) + " stand at no junction; they are left out");
    return graph;
}

}  // namespace content
