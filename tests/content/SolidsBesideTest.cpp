// The scene build moves lanes clear of only the solids beside them: on every shipped level the
// lanes come out exactly as weighing every solid in the level would leave them.
#include <gtest/gtest.h>

#include <string>

#include "content/LevelLanes.h"
#include "kits/traffic/SolidsBeside.h"
#include "tests/content/GamePlayFixture.h"

namespace {

using kits::traffic::LaneGraph;

LaneGraph Unmoved(const content::LevelData& level) {
    std::vector<kits::traffic::RoadPiece> pieces;
    for (const auto& r : level.lanes.empty() ? level.roadLines : level.lanes)
        pieces.push_back({{r.x1, r.z1}, {r.x2, r.z2}, r.width, r.speed, r.priority});
    auto g = LaneGraph::FromRoads(pieces);
    g.Close(content::TrafficKeepOuts(level), content::kTrafficZoneMargin);
    return g;
}

TEST(SolidsBeside, EveryShippedLevelsLanesMoveAsIfEverySolidWereWeighed) {
    engine::Runtime rt(contenttest::ShippedAssets());
    int movedSomewhere = 0, droppedSomewhere = 0;
    for (const content::LevelData& level : content::LoadLevels(rt)) {
        SCOPED_TRACE("level " + std::to_string(level.index));
        const auto solids = content::TrafficSolids(level);
        LaneGraph all = Unmoved(level);
        const int moved =
            all.KeepClearOf(solids, content::kTrafficSolidRoom, content::kTrafficLaneShift);
        const LaneGraph fast = content::LevelLanes(level);
        ASSERT_EQ(all.lanes().size(), fast.lanes().size());
        for (size_t i = 0; i < all.lanes().size(); ++i) {
            const auto &a = all.lanes()[i], &b = fast.lanes()[i];
            EXPECT_EQ(a.a.x, b.a.x) << "lane " << i;
            EXPECT_EQ(a.a.z, b.a.z) << "lane " << i;
            EXPECT_EQ(a.moved, b.moved) << "lane " << i;
            EXPECT_EQ(a.narrowFrom, b.narrowFrom) << "lane " << i;
            EXPECT_EQ(a.narrowTo, b.narrowTo) << "lane " << i;
            EXPECT_EQ(a.narrowEdge, b.narrowEdge) << "lane " << i;
        }
        movedSomewhere += moved;
        const auto beside =
            kits::traffic::SolidsBeside(Unmoved(level), solids, content::kTrafficSolidRoom + 5);
        if (beside.size() < solids.size()) ++droppedSomewhere;
    }
    // Not a check that passes on nothing: lanes do move, and most levels' solids are mostly far.
    EXPECT_GT(movedSomewhere, 0);
    EXPECT_GT(droppedSomewhere, 20);
}

}  // namespace
