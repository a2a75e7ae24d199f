// The guidance leads to the mission's next stop, in the order the mission meets them, and plans
// the way there on the lanes of the level's roads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/scenes/gameplay/world/LevelRoads.h"
#include "engine/Look.h"
#include "kits/traffic/TrafficSystem.h"
#include "kits/vehicle/VehicleController.h"
#include "tests/content/GamePlayFixture.h"

namespace {

using contenttest::GamePlayRun;

float Flat(engine::Vec3 a, engine::Vec3 b) {
    a.y = b.y = 0;
    return (a - b).Length();
}

TEST(Navigator, AJobLeadsToTheYardThenTheTrailerThenTheDelivery) {
    GamePlayRun run(0);
    const auto& guide = run.rt.State<engine::Guidance>();
    auto* yard = run.Find("PickupZone");
    ASSERT_NE(yard, nullptr);
    ASSERT_TRUE(guide.set);
    EXPECT_LT(Flat(guide.target, yard->transform().position()), 0.01f);

    // The job taken: the yard is gone and the trailer waits with its hitch.
    run.rt.Destroy(yard);
    auto* trailer = run.rt.FindAny("Trailer");
    auto* hitch = run.rt.FindAny("CouplingZone");
    ASSERT_TRUE(trailer && hitch);
    trailer->SetActive(true);
    hitch->SetActive(true);
    run.Run(0.1f);
    EXPECT_LT(Flat(guide.target, hitch->transform().position()), 0.01f);

    // Hitched: the trailer goes, job 1's bay comes on, and the way there turns with the roads.
    run.rt.Destroy(trailer);
    auto* bay = run.rt.FindAny("DeliveryZone_Job1");
    ASSERT_NE(bay, nullptr);
    bay->SetActive(true);
    run.Run(0.1f);
    EXPECT_LT(Flat(guide.target, bay->transform().position()), 0.01f);
    EXPECT_FALSE(guide.route.empty());
}

TEST(Navigator, ACheckpointChainLeadsToTheCheckpointSwitchedOn) {
    GamePlayRun run(4);
    run.Run(0.1f);
    const auto& guide = run.rt.State<engine::Guidance>();
    auto* first = run.Find("Checkpoint1");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(guide.set);
    EXPECT_LT(Flat(guide.target, first->transform().position()), 0.01f);
}

// How far a point is from the nearest lane's line, and that lane.
float OffLanes(const kits::traffic::LaneGraph& g, engine::Vec3 p, int& lane) {
    float best = 1e9f;
    for (size_t i = 0; i < g.lanes().size(); ++i) {
        const auto& l = g.lanes()[i];
        const auto h = g.Heading(static_cast<int>(i));
        const float s = std::clamp((p.x - l.a.x) * h.x + (p.z - l.a.z) * h.z, 0.0f, l.length);
        const auto at = g.At(static_cast<int>(i), s);
        if (const float d = std::hypot(p.x - at.x, p.z - at.z); d < best) {
            best = d;
            lane = static_cast<int>(i);
        }
    }
    return best;
}

// Whether a point is where the way turns at a junction: halfway from a lane's end to the start
// of a lane leaving the node it ends at.
bool TurnsAtAJunction(const kits::traffic::LaneGraph& g, engine::Vec3 p) {
    for (const auto& in : g.lanes())
        for (int o : g.nodes()[static_cast<size_t>(in.to)].out) {
            const auto& out = g.lanes()[static_cast<size_t>(o)];
            if (std::hypot(p.x - (in.b.x + out.a.x) / 2, p.z - (in.b.z + out.a.z) / 2) < 0.05f)
                return true;
        }
    return false;
}

TEST(Navigator, TheWayOnAShippedLevelRunsOnTheLanesTheTrafficDrivesTheWayTheyRun) {
    // A city job, a port job and a country one, each leg of its first stop.
    for (int level : {1, 10, 25}) {
        SCOPED_TRACE("level " + std::to_string(level));
        GamePlayRun run(level);
        auto* traffic = run.rt.FindObjectOfType<kits::traffic::TrafficSystem>();
        auto* roads = run.rt.FindObjectOfType<content::LevelRoads>();
        ASSERT_TRUE(traffic && roads);
        ASSERT_TRUE(traffic->graph);
        EXPECT_EQ(traffic->graph.get(), roads->Graph().get()) << "one graph, not a copy";
        const auto& g = *traffic->graph;

        const auto& guide = run.rt.State<engine::Guidance>();
        ASSERT_TRUE(guide.set);
        ASSERT_FALSE(guide.route.empty());
        for (size_t i = 0; i < guide.route.size(); ++i) {
            const engine::Vec3 p = guide.route[i];
            int lane = -1;
            if (OffLanes(g, p, lane) < 0.05f) {
                // The next corner along the same lane lies ahead on it, never behind.
                if (i + 1 < guide.route.size()) {
                    int next = -1;
                    if (OffLanes(g, guide.route[i + 1], next) < 0.05f && next == lane) {
                        const auto h = g.Heading(lane);
                        EXPECT_GT(
                            (guide.route[i + 1].x - p.x) * h.x + (guide.route[i + 1].z - p.z) * h.z,
                            0.0f);
                    }
                }
            } else {
                EXPECT_TRUE(TurnsAtAJunction(g, p))
                    << "corner " << i << " at (" << p.x << ", " << p.z << ") is off the lanes";
            }
        }
    }
}

TEST(Navigator, ALevelWithoutTrafficStillFindsItsWayOnItsLanes) {
    content::LevelData level;
    std::string error;
    ASSERT_TRUE(content::ParseLevel(
        R"({"name": "T", "kind": "parking", "start": {"x": 0, "z": 0}, "traffic": false,
            "roads": [{"from": [0, -20], "to": [0, 100]}, {"from": [0, 100], "to": [120, 100]}],
            "goal": {"x": 110, "z": 100, "width": 6, "length": 10, "yaw": 90}})",
        level, error))
        << error;
    engine::Runtime rt(contenttest::ShippedAssets());
    rt.prefs().SetInt("SelectedState", 0);
    rt.scenes().Register(
        "GamePlay", [level](engine::Runtime& r) { content::BuildGamePlayFromLevels(r, {level}); });
    rt.scenes().LoadNow("GamePlay");
    rt.Step(1.0f / 60);
    rt.Step(1.0f / 60);
    EXPECT_EQ(rt.FindObjectOfType<kits::traffic::TrafficSystem>(), nullptr);
    const auto& guide = rt.State<engine::Guidance>();
    ASSERT_TRUE(guide.set);
    // North up the lane at x 2.5, right at the bend onto the lane at z 97.5.
    ASSERT_EQ(guide.route.size(), 1u);
    EXPECT_NEAR(guide.route[0].x, 1.25f, 0.01f);
    EXPECT_NEAR(guide.route[0].z, 98.75f, 0.01f);

    // A truck that has gone its own way, here off into the fields beside the road, is shown the
    // way from where it is: back onto the northbound lane beside it, then round the bend.
    auto* truck = rt.FindWithTag("Player");
    ASSERT_NE(truck, nullptr);
    truck->transform().set_position({40, truck->transform().position().y, 40});
    if (auto* v = truck->GetComponent<kits::VehicleController>()) v->StopAtOnce();
    for (int i = 0; i < 70; ++i) rt.Step(1.0f / 60);
    ASSERT_EQ(guide.route.size(), 2u);
    EXPECT_NEAR(guide.route[0].x, 2.5f, 0.01f);
    EXPECT_NEAR(guide.route[0].z, 40, 0.5f);
    EXPECT_NEAR(guide.route[1].z, 98.75f, 0.01f);
}

}  // namespace
