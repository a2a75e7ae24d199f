// The way by road on a lane graph: it keeps to the right-hand lane, turns only at junctions
// (a right turn on the near side of the road across, a left turn on its far side), sets off the
// way the vehicle faces unless turning round is shorter, and uses the stretches closed to
// traffic, where the player's stops are.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kits/traffic/LaneRoute.h"

namespace lane_route_test {

using kits::traffic::KeepOut;
using kits::traffic::LaneGraph;
using kits::traffic::Point;
using kits::traffic::RouteOnLanes;

// North from (0, 0) to (0, 200); a road across it at z 100 from x -100 to 100; 10 m wide.
LaneGraph Crossing() {
    return LaneGraph::FromRoads({{{0, 0}, {0, 200}}, {{-100, 100}, {100, 100}}});
}

TEST(LaneRoute, KeepsRightAndTurnsAtTheJunctionOnTheSideOfTheRoadItTurnsInto) {
    const LaneGraph crossing = Crossing();
    const LaneGraph bend = LaneGraph::FromRoads({{{0, 0}, {0, 100}}, {{0, 100}, {100, 100}}});
    struct Case {
        const char* what;
        const LaneGraph& g;
        Point from, heading, to;
        std::vector<Point> corners;
    };
    const Case cases[] = {
        // The northbound lane runs at x 2.5; eastbound at z 97.5, westbound at z 102.5: the turn
        // is halfway from the end of the one to the start of the other.
        {"right at a bend", bend, {0, 5}, {0, 1}, {95, 100}, {{1.25f, 98.75f}}},
        {"right at a crossing", crossing, {0, 5}, {0, 1}, {60, 100}, {{1.25f, 98.75f}}},
        {"left at a crossing", crossing, {0, 5}, {0, 1}, {-60, 100}, {{1.25f, 101.25f}}},
        {"straight over the crossing", crossing, {0, 5}, {0, 1}, {0, 190}, {}},
        // From a yard beside the road: onto the lane first, then along it.
        {"from off the road", crossing, {30, 20}, {0, 1}, {0, 190}, {{2.5f, 20}}},
        // The lane back south runs at x -2.5: the way back is on it, not against the traffic.
        {"goal behind", crossing, {2.5f, 60}, {0, 1}, {0, 10}, {{-2.5f, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto way = RouteOnLanes(c.g, c.from, c.heading, c.to);
        ASSERT_EQ(way.size(), c.corners.size());
        for (size_t i = 0; i < way.size(); ++i) {
            EXPECT_NEAR(way[i].x, c.corners[i].x, 0.01f) << "corner " << i;
            EXPECT_NEAR(way[i].z, c.corners[i].z, 0.01f) << "corner " << i;
        }
    }
}

TEST(LaneRoute, SetsOffTheWayTheVehicleFacesUnlessTurningRoundIsShorter) {
    // A block: a loop of four roads 60 m a side, the south side along z 0.
    const LaneGraph block = LaneGraph::FromRoads(
        {{{0, 0}, {60, 0}}, {{60, 0}, {60, 60}}, {{60, 60}, {0, 60}}, {{0, 60}, {0, 0}}});
    // To the middle of the north side, either way round is as long: the truck goes the way it
    // faces.
    const auto east = RouteOnLanes(block, {30, 0}, {1, 0}, {30, 60});
    ASSERT_FALSE(east.empty());
    EXPECT_GT(east.front().x, 50.0f) << "facing east, round the east corner";
    const auto west = RouteOnLanes(block, {30, 0}, {-1, 0}, {30, 60});
    ASSERT_FALSE(west.empty());
    EXPECT_LT(west.front().x, 10.0f) << "facing west, round the west corner";

    // To a point 20 m behind, turning round beats the lap of the block: onto the westbound lane.
    const auto back = RouteOnLanes(block, {30, -2.5f}, {1, 0}, {10, 0});
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NEAR(back[0].z, 2.5f, 0.01f);
}

TEST(LaneRoute, UsesStretchesClosedToTrafficAndFindsNoWayBetweenRoadsThatDoNotMeet) {
    LaneGraph closed = Crossing();
    closed.Close({KeepOut{0, 150, 10, 10, 0}}, 3.0f);
    const auto turning = RouteOnLanes(closed, {-60, 100}, {1, 0}, {0, 150});
    ASSERT_EQ(turning.size(), 1u) << "left off the road across, into the closed stretch";
    EXPECT_NEAR(turning[0].x, 1.25f, 0.01f);
    EXPECT_NEAR(turning[0].z, 98.75f, 0.01f);

    const LaneGraph apart = LaneGraph::FromRoads({{{0, 0}, {0, 100}}, {{40, 0}, {40, 100}}});
    EXPECT_TRUE(RouteOnLanes(apart, {0, 5}, {0, 1}, {40, 90}).empty());
    EXPECT_TRUE(RouteOnLanes(LaneGraph{}, {0, 0}, {0, 1}, {10, 10}).empty());
}

}  // namespace lane_route_test
