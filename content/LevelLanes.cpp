#include "content/LevelLanes.h"

#include <cmath>
#include <string>

#include "content/scenes/gameplay/world/GamePlayLooks.h"
#include "content/scenes/gameplay/world/LevelScenery.h"
#include "kits/traffic/SolidsBeside.h"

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
                // A free drive's yard at this depot: the board, its trailer and the hitch.
                if (j.hasYard) {
                    out.push_back(Of(j.yardPickup));
                    out.push_back({j.yardTrailer.x, j.yardTrailer.z, 2.6f, level.trailerLength,
                                   j.yardTrailer.yaw});
                    out.push_back(Of(CouplingArea(j.yardTrailer, level.trailerLength)));
                }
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

std::vector<KeepOut> TrafficSolids(const LevelData& level) {
    std::vector<KeepOut> out;
    for (const CityData& c : level.cities)
        for (const Area& b : c.blocks) out.push_back(Of(b));
    // The gate posts either side of every checkpoint.
    for (const Area& a : level.checkpoints) {
        const float yaw = a.yaw * engine::kDeg2Rad;
        for (float side : {-1.0f, 1.0f})
            out.push_back({a.x + std::cos(yaw) * side * a.width / 2,
                           a.z - std::sin(yaw) * side * a.width / 2, 1, 1, a.yaw});
    }
    for (const SceneryItem& it : LevelScenery(level, LevelTheme(level)))
        if (it.solid)
            out.push_back(
                {it.x, it.z, it.size.x * it.solidShare.x, it.size.z * it.solidShare.z, it.yaw});
    return out;
}

kits::traffic::LaneGraph LevelLanes(const LevelData& level) {
    std::vector<kits::traffic::RoadPiece> pieces;
    for (const RoadLine& r : level.lanes.empty() ? level.roadLines : level.lanes)
        pieces.push_back(Piece(r));
    auto graph = kits::traffic::LaneGraph::FromRoads(pieces);
    graph.Close(TrafficKeepOuts(level), kTrafficZoneMargin);
    // Only what stands beside a lane can move it; a lane's nose and tail reach 4 m past its ends.
    graph.KeepClearOf(
        kits::traffic::SolidsBeside(graph, TrafficSolids(level), kTrafficSolidRoom + 5),
        kTrafficSolidRoom, kTrafficLaneShift);
    for (const LevelData::Signal& s : level.signals)
        if (!graph.AddSignal({s.x, s.z}, s.cycle))
            engine::LogWarning("Level file: the signals at x " + std::to_string(s.x) + " z " +
                               std::to_string(s.z) + " stand at no junction; they are left out");
    return graph;
}

}  // namespace content
