// Every shipped level's lane graph: one connected graph that lies on the drawn roads and covers
// them end to end, with open lanes that keep a car clear of every zone the player works in. A
// level file can switch traffic off or draw its own lanes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include <string>
#include <memory>

#include "content/LevelLanes.h"
#include "tests/content/GamePlayFixture.h"

namespace {

using content::LevelData;

bool OnRoad(const LevelData& level, kits::traffic::Point p) {
    for (const content::Area& a : level.roads) {
        const kits::traffic::KeepOut road{a.x, a.z, a.width, a.length, a.yaw};
        if (road.Contains(p, 0.01f)) return true;
    }
    return false;
}

TEST(LevelLanes, EveryShippedLevelHasOneGraphOnItsRoadsWithTrafficKeptOutOfItsZones) {
    engine::Runtime rt(contenttest::ShippedAssets());
    for (const LevelData& level : content::LoadLevels(rt)) {
        SCOPED_TRACE("level " + std::to_string(level.index));
        const auto g = content::LevelLanes(level);
        EXPECT_TRUE(g.Connected());
        ASSERT_FALSE(g.empty());
        EXPECT_GT(g.OpenLength(), 100.0f) << "traffic has room to drive";

        // Every lane lies on a drawn road, all along.
        for (const auto& lane : g.lanes())
            for (float s = 0; s <= lane.length; s += 1.0f)
                EXPECT_TRUE(OnRoad(level, g.At(&lane - g.lanes().data(), s)))
                    << "lane off the roads at s " << s;

        // Every drawn road is covered end to end by stretches of the graph, each way; a
        // junction node may sit up to half a width off a road's drawn end.
        for (size_t r = 0; r < level.roadLines.size(); ++r) {
            const auto& line = level.roadLines[r];
            float covered = 0;
            for (const auto& lane : g.lanes())
                if (lane.road == static_cast<int>(r)) covered += lane.length;
            EXPECT_NEAR(covered, 2 * std::hypot(line.x2 - line.x1, line.z2 - line.z1), line.width)
                << "road " << r;
        }

        // A car on an open lane, a car's half width either side, stays out of every zone.
        const auto zones = content::TrafficKeepOuts(level);
        for (const auto& lane : g.lanes()) {
            if (!lane.open) continue;
            const int i = static_cast<int>(&lane - g.lanes().data());
            for (float s = 0; s <= lane.length; s += 0.5f)
                for (float side : {-1.2f, 0.0f, 1.2f})
                    for (const auto& z : zones)
                        ASSERT_FALSE(z.Contains(g.At(i, s, side), 0.5f))
                            << "open lane through a zone at (" << g.At(i, s).x << ", "
                            << g.At(i, s).z << ")";
        }
    }
}

TEST(LevelLanes, AFileCanSwitchTrafficOffOrDrawItsOwnLanes) {
    const std::string base =
        R"({"name": "T", "kind": "parking", "start": {"x": 0, "z": 0},
            "roads": [{"from": [0, 0], "to": [0, 300], "width": 10, "speed": 72, "priority": true}],
            "goal": {"x": 0, "z": 290, "width": 6, "length": 10})";
    LevelData plain;
    std::string error;
    ASSERT_TRUE(content::ParseLevel(base + "}", plain, error)) << error;
    EXPECT_TRUE(plain.traffic);
    const auto g = content::LevelLanes(plain);
    ASSERT_FALSE(g.empty());
    EXPECT_FLOAT_EQ(g.lanes()[0].speed, 20.0f);
    EXPECT_TRUE(g.lanes()[0].priority);

    LevelData off;
    ASSERT_TRUE(content::ParseLevel(base + R"(, "traffic": false})", off, error)) << error;
    EXPECT_FALSE(off.traffic);

    LevelData own;
    ASSERT_TRUE(content::ParseLevel(
        base + R"(, "lanes": [{"from": [0, 0], "to": [0, 150], "width": 10}]})", own, error))
        << error;
    const auto mine = content::LevelLanes(own);
    for (const auto& lane : mine.lanes()) EXPECT_LE(std::max(lane.a.z, lane.b.z), 150.0f);

    LevelData bad;
    EXPECT_FALSE(content::ParseLevel(
        R"({"name": "T", "kind": "parking", "start": {"x": 0, "z": 0},
            "roads": [{"from": [0, 0], "to": [0, 300], "speed": -5}],
            "goal": {"x": 0, "z": 290}})",
        bad, error));
    EXPECT_NE(error.find("speed"), std::string::npos) << error;
}

TEST(LevelLanes, ASignalledJunctionShowsItsLampsTurnByTurnAndAStrayOneIsLoggedAndLeftOut) {
    LevelData level;
    std::string error;
    ASSERT_TRUE(content::ParseLevel(
        R"({"name": "T", "kind": "parking", "start": {"x": 0, "z": -150},
            "roads": [{"from": [0, -200], "to": [0, 200]}, {"from": [-200, 0], "to": [200, 0]}],
            "signals": [{"x": 0, "z": 0, "cycle": 30}, {"x": 90, "z": 90}],
            "goal": {"x": 0, "z": 190, "width": 6, "length": 10}})",
        level, error))
        << error;
    ASSERT_EQ(level.signals.size(), 2u);
    EXPECT_FLOAT_EQ(level.signals[0].cycle, 30);
    EXPECT_FLOAT_EQ(level.signals[1].cycle, 20);

    engine::Runtime rt(contenttest::ShippedAssets());
    auto log = std::make_shared<engine::CaptureSink>();
    rt.log().AddSink(log);
    rt.prefs().SetInt("SelectedState", 0);
    rt.scenes().Register(
        "GamePlay", [level](engine::Runtime& r) { content::BuildGamePlayFromLevels(r, {level}); });
    rt.scenes().LoadNow("GamePlay");
    rt.Step(1.0f / 60);
    EXPECT_TRUE(log->Contains("stand at no junction"));
    std::vector<engine::MeshRenderer*> lamps;
    for (auto* r : rt.FindObjectsOfType<engine::MeshRenderer>())
        if (r->gameObject().name().starts_with("SignalLamp")) lamps.push_back(r);
    ASSERT_EQ(lamps.size(), 4u);
    auto greens = [&] {
        int n = 0;
        for (auto* r : lamps) n += r->color.g > 0.5f ? 1 : 0;
        return n;
    };
    EXPECT_EQ(greens(), 2) << "one road's two lanes";
    for (int i = 0; i < 60 * 14; ++i) rt.Step(1.0f / 60);
    EXPECT_EQ(greens(), 0) << "the junction clears";
    for (int i = 0; i < 60 * 3; ++i) rt.Step(1.0f / 60);
    EXPECT_EQ(greens(), 2) << "the road across";
}

}  // namespace
