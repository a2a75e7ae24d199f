// The shipped level files checked as a whole: no field the game would drop, no picture that is
// not there, every stop and boom on the road network, one network per level, and no building on
// a road's centre line.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "content/LevelFuel.h"
#include "tests/content/GamePlayFixture.h"

namespace {

using content::Area;
using content::LevelData;
using content::LevelKind;

bool WithinArea(const Area& a, float x, float z, float margin = 0) {
    const float r = -a.yaw * engine::kDeg2Rad;
    const float dx = x - a.x, dz = z - a.z;
    const float lx = dx * std::cos(r) + dz * std::sin(r);
    const float lz = -dx * std::sin(r) + dz * std::cos(r);
    return std::fabs(lx) <= a.width / 2 + margin && std::fabs(lz) <= a.length / 2 + margin;
}

bool OnRoad(const LevelData& l, float x, float z, float margin = 1.0f) {
    for (const Area& r : l.roads)
        if (WithinArea(r, x, z, margin)) return true;
    return false;
}

// The centre line of a road piece from end to end (its area overlaps half a width each way).
std::vector<std::pair<float, float>> CentreLine(const Area& r, float step) {
    std::vector<std::pair<float, float>> points;
    const float yaw = r.yaw * engine::kDeg2Rad;
    const float half = (r.length - r.width) / 2;
    for (float t = -half; t <= half + 1e-3f; t += step)
        points.emplace_back(r.x + std::sin(yaw) * t, r.z + std::cos(yaw) * t);
    return points;
}

TEST(LevelSchema, AFieldTheGameDoesNotKnowIsNamedWhereItIs) {
    const struct {
        const char* text;
        const char* warning;
    } cases[] = {
        {R"({"name":"x","kind":"parking","start":{"x":0,"z":0},"goal":{"x":0,"z":50},
            "countdonw":60})",
         "level: unknown field \"countdonw\""},
        {R"({"name":"x","kind":"parking","start":{"x":0,"z":0,"yaww":90},"goal":{"x":0,"z":50}})",
         "level.start: unknown field \"yaww\""},
        {R"({"name":"x","kind":"job","start":{"x":0,"z":0},"pickup":{"x":0,"z":50},
            "trailer":{"x":0,"z":9},"jobs":[{"place":"a","price":1,
            "delivery":{"x":0,"z":90,"revers":true}}]})",
         "level.jobs[0].delivery: unknown field \"revers\""},
        {R"({"name":"x","kind":"parking","start":{"x":0,"z":0},"goal":{"x":0,"z":50},
            "cities":[{"name":"c","blocks":[{"x":1,"z":2,"hight":4}]}]})",
         "level.cities[0].blocks[0]: unknown field \"hight\""},
    };
    for (const auto& c : cases) {
        LevelData level;
        std::string error;
        ASSERT_TRUE(content::ParseLevel(c.text, level, error)) << error;
        ASSERT_EQ(level.warnings.size(), 1u) << c.text;
        EXPECT_NE(level.warnings[0].find(c.warning), std::string::npos) << level.warnings[0];
    }
    // A field of a kind the level is not (a goal on a job level) is not read, so it is named too.
    LevelData level;
    std::string error;
    ASSERT_TRUE(content::ParseLevel(
        R"({"name":"x","kind":"checkpoints","start":{"x":0,"z":0},"goal":{"x":0,"z":50},
            "checkpoints":[{"x":0,"z":40}]})",
        level, error))
        << error;
    ASSERT_EQ(level.warnings.size(), 1u);
    EXPECT_NE(level.warnings[0].find("unknown field \"goal\""), std::string::npos);
}

TEST(LevelSchema, EveryShippedPictureStopAndBoomIsThere) {
    engine::Runtime rt(contenttest::ShippedAssets());
    const std::filesystem::path sprites = std::filesystem::path(HAULROAD_ASSETS_DIR) / "sprites";
    for (const LevelData& l : content::LoadLevels(rt)) {
        SCOPED_TRACE(std::to_string(l.index) + " " + l.name);
        EXPECT_TRUE(OnRoad(l, l.start.x, l.start.z)) << "start";
        for (const Area& b : l.barriers) EXPECT_TRUE(OnRoad(l, b.x, b.z)) << "barrier";
        for (const Area& cp : l.checkpoints) EXPECT_TRUE(OnRoad(l, cp.x, cp.z)) << "checkpoint";
        if (l.kind == LevelKind::Parking || l.kind == LevelKind::Fuel)
            EXPECT_TRUE(OnRoad(l, l.goal.x, l.goal.z)) << "goal";
        if (l.kind != LevelKind::Job) continue;
        EXPECT_TRUE(OnRoad(l, l.pickup.x, l.pickup.z)) << "pickup";
        EXPECT_TRUE(OnRoad(l, l.trailer.x, l.trailer.z)) << "trailer";
        const Area hitch = content::CouplingArea(l);
        EXPECT_TRUE(OnRoad(l, hitch.x, hitch.z)) << "coupling";
        for (const auto& j : l.jobs) {
            SCOPED_TRACE(j.place);
            EXPECT_TRUE(OnRoad(l, j.delivery.x, j.delivery.z)) << "delivery";
            for (const auto& p : j.route) EXPECT_TRUE(OnRoad(l, p.x, p.z, 4)) << "route marker";
            for (const std::string* sprite : {&j.icon, &j.lock})
                if (!sprite->empty())
                    EXPECT_TRUE(std::filesystem::is_regular_file(sprites / (*sprite + ".png")))
                        << *sprite;
        }
    }
}

TEST(LevelSchema, EachLevelIsOneRoadNetworkWithNoBuildingOnIt) {
    engine::Runtime rt(contenttest::ShippedAssets());
    for (const LevelData& l : content::LoadLevels(rt)) {
        SCOPED_TRACE(std::to_string(l.index) + " " + l.name);
        // Pieces join where they overlap: a piece on its own would be a road that no route, and
        // no lane drawn along the pieces, can reach.
        const size_t n = l.roads.size();
        auto overlap = [](const Area& a, const Area& b) {
            const float yaw = a.yaw * engine::kDeg2Rad;
            for (float u = -a.width / 2; u <= a.width / 2 + 1e-3f; u += 1.0f)
                for (float v = -a.length / 2; v <= a.length / 2 + 1e-3f; v += 1.0f)
                    if (WithinArea(b, a.x + std::cos(yaw) * u + std::sin(yaw) * v,
                                   a.z - std::sin(yaw) * u + std::cos(yaw) * v))
                        return true;
            return false;
        };
        std::vector<bool> reached(n, false);
        std::vector<size_t> todo{0};
        reached[0] = true;
        while (!todo.empty()) {
            const Area& a = l.roads[todo.back()];
            todo.pop_back();
            for (size_t k = 0; k < n; ++k) {
                if (reached[k] || !overlap(a, l.roads[k])) continue;
                reached[k] = true;
                todo.push_back(k);
            }
        }
        for (size_t k = 0; k < n; ++k) EXPECT_TRUE(reached[k]) << "road " << k << " stands alone";

        for (size_t k = 0; k < n; ++k)
            for (const auto& [x, z] : CentreLine(l.roads[k], 2.0f))
                for (const auto& city : l.cities)
                    for (const Area& block : city.blocks)
                        EXPECT_FALSE(WithinArea(block, x, z))
                            << city.name << " stands on road " << k << " at " << x << ", " << z;
    }
}

}  // namespace

namespace {

// The country's long roads: every level but the fuel station's own starts with less than its
// route burns at full throttle, so it is finished only by filling up at a pump on the way in.
TEST(LevelSchema, TheCountryIsDrivenOnlyWithAStopAtItsPump) {
    engine::Runtime rt(contenttest::ShippedAssets());
    int country = 0;
    for (const LevelData& l : content::LoadLevels(rt)) {
        if (l.region != content::Region::Country || l.index >= content::kLevelCount) continue;
        SCOPED_TRACE(std::to_string(l.index) + " " + l.name);
        ++country;
        ASSERT_FALSE(l.pumps.empty());
        EXPECT_TRUE(OnRoad(l, l.pumps.front().area.x, l.pumps.front().area.z));
        if (l.kind == LevelKind::Fuel) continue;
        const content::RouteLength route = content::MeasureRoute(l);
        const float perKm = content::kBurnPerKm * (1 + content::kThrottleBurn);
        const float burn =
            route.solo / 1000 * perKm + route.laden / 1000 * perKm * content::kTrailerLoad;
        EXPECT_LT(content::PlanFuel(l).start, burn);
    }
    EXPECT_EQ(country, content::kLevelsPerRegion);
}

}  // namespace
