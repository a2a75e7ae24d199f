// What a level draws and what collides come from one list: in every shipped level, each thing a
// truck could not pass has a collider, each collider is drawn, and what is driven over has none.
// The level is closed by its edge fence, and the roads lead the way between the stops.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/LevelData.h"
#include "content/scenes/gameplay/world/LevelScenery.h"
#include "engine/Look.h"
#include "game/gameplay/zones/ParkingHandler.h"
#include "kits/vehicle/VehicleController.h"
#include "tests/content/GamePlayFixture.h"

namespace {

using contenttest::GamePlayRun;
using engine::LookKind;

bool Obstacle(LookKind k) {
    switch (k) {
        case LookKind::Tree:
        case LookKind::Fence:
        case LookKind::ParkedCar:
        case LookKind::Prop:
        case LookKind::StreetLight:
        case LookKind::Building:
        case LookKind::Trailer:
            return true;
        default:
            return false;
    }
}

bool SolidHere(engine::GameObject& o) {
    for (auto* c : o.GetComponents<engine::Collider>())
        if (!c->isTrigger && c->enabled()) return true;
    return false;
}

// Solid on itself or on a part of it (a tree's trunk).
bool Solid(engine::GameObject& o) {
    if (SolidHere(o)) return true;
    for (engine::Transform* ch : o.transform().children())
        if (SolidHere(ch->gameObject())) return true;
    return false;
}

const engine::Look* Drawn(engine::GameObject& o) {
    auto* look = o.GetComponent<engine::Look>();
    if (look && look->kind != LookKind::Hidden) return look;
    return nullptr;
}

// Drawn as itself, or by the Look of what it is a part of.
bool HasDrawing(engine::GameObject& o) {
    if (Drawn(o)) return true;
    if (auto* mesh = o.GetComponent<engine::MeshRenderer>(); mesh && mesh->visible) return true;
    auto* parent = o.transform().parent();
    return parent && o.GetComponent<engine::Look>() && Drawn(parent->gameObject());
}

void Walk(engine::GameObject& o, std::vector<engine::GameObject*>& out) {
    out.push_back(&o);
    for (engine::Transform* ch : o.transform().children()) Walk(ch->gameObject(), out);
}

TEST(SceneryList, EveryShippedLevelDrawsWhatCollidesAndCollidesWithWhatItDraws) {
    int allDecorations = 0;
    for (int level = 0; level < content::kLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        GamePlayRun run(level);
        auto* root = run.Find("Level" + std::to_string(level));
        ASSERT_NE(root, nullptr);
        std::vector<engine::GameObject*> all;
        Walk(*root, all);
        int obstacles = 0, decorations = 0;
        for (engine::GameObject* each : all) {
            engine::GameObject& o = *each;
            if (!o.activeInHierarchy() || o.GetComponentInParent<engine::Rigidbody>()) continue;
            const engine::Look* look = Drawn(o);
            if (look && Obstacle(look->kind)) {
                ++obstacles;
                EXPECT_TRUE(Solid(o)) << o.name() << " is drawn but has no collider";
            }
            if (look && look->kind == LookKind::Decal) {
                ++decorations;
                EXPECT_FALSE(Solid(o)) << o.name() << " is driven over but collides";
            }
            if (SolidHere(o)) EXPECT_TRUE(HasDrawing(o)) << o.name() << " collides unseen";
        }
        EXPECT_GT(obstacles, 20);
        allDecorations += decorations;
        // The edge fence stands all round.
        int edge = 0;
        for (engine::GameObject* o : all)
            if (o->name() == "EdgeFence" && Solid(*o)) ++edge;
        EXPECT_GE(edge, 8);
    }
    EXPECT_GT(allDecorations, 0);  // the open country beside the highways
}

TEST(SceneryList, ALevelFileWithoutSceneryStillGetsItsRoadsidesAndItsEdge) {
    content::LevelData level;
    std::string error;
    ASSERT_TRUE(content::ParseLevel(R"({"name": "Bare", "kind": "parking",
        "start": {"x": 0, "z": 0},
        "roads": [{"from": [0, -20], "to": [0, 300], "width": 10}],
        "goal": {"x": 0, "z": 280, "width": 6, "length": 11}})",
                                    level, error))
        << error;
    const auto items = content::LevelScenery(level, 0);
    int solid = 0, edge = 0;
    for (const auto& it : items) {
        solid += it.solid;
        edge += it.name == "EdgeFence";
    }
    EXPECT_GT(solid, 10);
    EXPECT_GE(edge, 8);
    // The same file gives the same scenery, item for item.
    const auto again = content::LevelScenery(level, 0);
    ASSERT_EQ(again.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(again[i].x, items[i].x);
        EXPECT_EQ(again[i].variant, items[i].variant);
    }
    // Nothing solid stands on the road, and the whole road lies inside the edge.
    const content::Area bounds = content::LevelBounds(level);
    for (const auto& it : items) {
        if (it.name == "EdgeFence" || !it.solid) continue;
        EXPECT_GT(std::fabs(it.x), 5.0f) << it.name << " at " << it.x << ", " << it.z;
    }
    EXPECT_LT(bounds.z - bounds.length / 2, -20);
    EXPECT_GT(bounds.z + bounds.length / 2, 300);
}

TEST(SceneryList, TheLevelFileSaysWhatIsSolidAndHowManyPointsTheLoadHas) {
    const char* base = R"({"name": "L", "kind": "parking", "start": {"x": 0, "z": 0},
        "goal": {"x": 0, "z": 50}, )";
    struct Case {
        const char* tail;
        int integrity;
        size_t scenery;
        bool firstSolid;
        bool warned;
    } cases[] = {
        {R"("integrity": 5})", 5, 0, false, false},
        {R"("integrity": 12})", 4, 0, false, true},
        {R"("integrity": 2.5})", 4, 0, false, true},
        {R"("scenery": [{"kind": "puddle", "x": 3, "z": 4}]})", 4, 1, false, false},
        {R"("scenery": [{"kind": "tree", "x": 3, "z": 4}]})", 4, 1, true, false},
        {R"("scenery": [{"kind": "tree", "x": 3, "z": 4, "solid": false}]})", 4, 1, false, false},
        {R"("scenery": [{"kind": "volcano", "x": 3, "z": 4}, {"kind": "bollard", "x": 1, "z": 1}]})",
         4, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        content::LevelData level;
        std::string error;
        ASSERT_TRUE(content::ParseLevel(std::string(base) + c.tail, level, error)) << error;
        EXPECT_EQ(level.integrity, c.integrity);
        ASSERT_EQ(level.scenery.size(), c.scenery);
        if (c.scenery) EXPECT_EQ(level.scenery[0].solid, c.firstSolid);
        EXPECT_EQ(!level.warnings.empty(), c.warned);
    }
}

}  // namespace

namespace {

// A bay's hold starts only for a rig well inside it: a truck half out of the painted bay is not
// parked, one at its middle is.
TEST(SceneryList, ABayCountsATruckWellInsideItNotOneHalfOut) {
    GamePlayRun run(1);
    auto* bay = run.Find("ParkingBay");
    auto* truck = run.rt.FindWithTag("Player");
    ASSERT_TRUE(bay && truck);
    auto* hold = bay->GetComponent<game::ParkingHandler>();
    ASSERT_NE(hold, nullptr);
    const engine::Vec3 c = bay->transform().position();
    const engine::Vec3 along = bay->transform().forward();
    struct Case {
        float offset;  // metres along the bay from its middle (it is 11 long, the truck 7)
        bool counts;
    } cases[] = {{5.5f, false}, {-5.5f, false}, {4.8f, false}, {0, true}, {2.0f, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.offset);
        truck->transform().set_position({200, 0, 0});
        run.Run(0.2f);
        truck->transform().set_position(c + along * k.offset);
        truck->transform().set_rotation(bay->transform().rotation());
        truck->GetComponent<kits::VehicleController>()->StopAtOnce();
        run.Run(0.3f);
        EXPECT_EQ(hold->TimeStarted, k.counts);
    }
}

}  // namespace
