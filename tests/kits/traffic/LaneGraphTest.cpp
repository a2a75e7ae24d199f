// Lanes derived from drawn roads: where pieces meet they share a node, traffic keeps right, and
// closing an area cuts the road at its edges so only the stretch through it is shut.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kits/traffic/LaneGraph.h"

namespace {

using kits::traffic::KeepOut;
using kits::traffic::LaneGraph;
using kits::traffic::RoadPiece;

int NodesWithRoads(const LaneGraph& g, size_t roads) {
    int n = 0;
    for (const auto& node : g.nodes())
        if (node.out.size() == roads) ++n;
    return n;
}

TEST(LaneGraph, PiecesJoinWhereTheyMeetEndToEndOnALineOrAcross) {
    struct Case {
        const char* what;
        std::vector<RoadPiece> roads;
        size_t stretches;
        int junctions;  // nodes where three or more stretches meet
    };
    const Case cases[] = {
        {"bend: two pieces sharing an end", {{{0, 0}, {0, 100}}, {{0, 100}, {50, 150}}}, 2, 0},
        {"tee: an end on the other piece's line", {{{0, 0}, {0, 100}}, {{0, 50}, {60, 50}}}, 3, 1},
        // The gap to the line is bridged by a short link.
        {"tee with the end short of the line, within the widths",
         {{{0, 0}, {0, 100}, 10}, {{4, 50}, {60, 50}, 8}},
         4,
         1},
        {"crossing in the middle of both", {{{0, 0}, {0, 100}}, {{-50, 50}, {50, 50}}}, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LaneGraph g = LaneGraph::FromRoads(c.roads);
        EXPECT_TRUE(g.Connected());
        EXPECT_EQ(g.lanes().size(), 2 * c.stretches);
        int junctions = 0;
        for (const auto& node : g.nodes())
            if (node.out.size() >= 3) ++junctions;
        EXPECT_EQ(junctions, c.junctions);
    }
    // Pieces that do not touch make two graphs.
    EXPECT_FALSE(LaneGraph::FromRoads({{{0, 0}, {0, 100}}, {{40, 0}, {40, 100}}}).Connected());
}

TEST(LaneGraph, EachDirectionKeepsToItsRightAtAQuarterOfTheWidth) {
    const LaneGraph g = LaneGraph::FromRoads({{{0, 0}, {0, 100}, 10, 36}});
    ASSERT_EQ(g.lanes().size(), 2u);
    for (const auto& lane : g.lanes()) {
        const bool north = lane.b.z > lane.a.z;
        // Heading +z the right is +x.
        EXPECT_FLOAT_EQ(lane.a.x, north ? 2.5f : -2.5f);
        EXPECT_FLOAT_EQ(lane.speed, 10.0f);
        EXPECT_EQ(g.lanes()[static_cast<size_t>(lane.reverse)].reverse, &lane - g.lanes().data());
    }
}

TEST(LaneGraph, ClosingAnAreaShutsOnlyTheStretchThroughIt) {
    LaneGraph g = LaneGraph::FromRoads({{{0, 0}, {0, 200}, 10}});
    g.Close({KeepOut{0, 100, 10, 6, 0}}, 3.0f);
    // Cut at both edges of the area grown by the margin and half the road: 100 +- (3+3+5).
    ASSERT_EQ(g.lanes().size(), 6u);
    float open = 0, shut = 0;
    for (const auto& lane : g.lanes()) {
        const float mid = (lane.a.z + lane.b.z) / 2;
        const bool through = std::fabs(mid - 100) < 11;
        EXPECT_EQ(lane.open, !through) << "lane at z " << mid;
        (lane.open ? open : shut) += lane.length;
    }
    EXPECT_NEAR(shut, 2 * 22.0f, 0.01f);
    EXPECT_NEAR(open, 2 * 178.0f, 0.01f);
    EXPECT_FLOAT_EQ(g.OpenLength(), open);
    // Traffic enters the open stretches at both ends of the road and at both sides of the area.
    EXPECT_EQ(g.Entries().size(), 4u);
    EXPECT_TRUE(g.Connected());
}

TEST(LaneGraph, AnAreaOffTheRoadChangesNothing) {
    LaneGraph g = LaneGraph::FromRoads({{{0, 0}, {0, 200}, 10}});
    g.Close({KeepOut{30, 100, 10, 10, 0}}, 3.0f);
    EXPECT_EQ(g.lanes().size(), 2u);
    for (const auto& lane : g.lanes()) EXPECT_TRUE(lane.open);
    EXPECT_EQ(NodesWithRoads(g, 1), 2);
}

TEST(LaneGraph, LightsLetTheRoadsAcrossEachOtherInByTurnsWithAClearingRedBetween) {
    LaneGraph g = LaneGraph::FromRoads({{{0, -100}, {0, 100}}, {{-100, 0}, {100, 0}}});
    EXPECT_FALSE(g.AddSignal({60, 60}, 20)) << "no junction near";
    ASSERT_TRUE(g.AddSignal({1, -1}, 20));
    std::vector<int> into;
    for (size_t i = 0; i < g.lanes().size(); ++i)
        if (g.HasSignal(g.lanes()[i].to)) into.push_back(static_cast<int>(i));
    ASSERT_EQ(into.size(), 4u);
    for (double t = 0; t < 40; t += 0.25) {
        int green0 = 0, green1 = 0;
        for (int lane : into)
            if (g.Green(lane, t)) (g.SignalTurn(lane) == 0 ? green0 : green1)++;
        // Never both turns at once; each turn lets both its directions in together.
        EXPECT_TRUE(green0 == 0 || green1 == 0) << "at " << t;
        EXPECT_TRUE(green0 == 0 || green0 == 2) << "at " << t;
        const double phase = std::fmod(t, 20.0);
        const bool clearing = (phase >= 8 && phase < 10) || phase >= 18;
        EXPECT_EQ(green0 + green1 == 0, clearing) << "at " << t;
    }
    // Lanes out of the junction, and junctions without lights, are always let through.
    for (size_t i = 0; i < g.lanes().size(); ++i)
        if (!g.HasSignal(g.lanes()[i].to)) EXPECT_TRUE(g.Green(static_cast<int>(i), 9.0));
}

}  // namespace
