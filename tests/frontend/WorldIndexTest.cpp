// The index the world is drawn from: a query must list every piece of scenery that may show in
// the rectangle (a miss is a building gone from the screen), each once and in drawing order, and
// leave out what stands far away (else a larger level costs every frame more); the drawn world
// must follow the scene as it changes shape and as the view moves over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/Look.h"
#include "engine/Runtime.h"
#include "engine/ScreenCapture.h"
#include "frontend/Capture.h"
#include "frontend/WorldIndex.h"

namespace {

using engine::Look;
using engine::LookKind;
using frontend::LookItem;
using frontend::WorldIndex;

LookItem IndexPiece(float x, float z, float halfWidth, float halfLength, size_t order) {
    LookItem it;
    it.centre = {x, 0, z};
    it.halfWidth = halfWidth;
    it.halfLength = halfLength;
    it.order = order;
    return it;
}

// Whether the piece, with what it may draw around it, reaches into the rectangle.
bool ReachesInto(const LookItem& it, float x0, float z0, float x1, float z1, float more) {
    const float r = it.halfWidth + it.halfLength + WorldIndex::kReach + more;
    return it.centre.x + r >= x0 && it.centre.x - r <= x1 && it.centre.z + r >= z0 &&
           it.centre.z - r <= z1;
}

TEST(WorldIndex, AQueryListsWhatMayShowOnceInDrawingOrderAndLeavesOutWhatIsFar) {
    engine::Runtime rt;
    WorldIndex index;
    index.Begin(rt);
    std::vector<LookItem> pieces;
    size_t order = 0;
    // A field of small things every 7 m, a long road across many cells, things on the cells'
    // edges and below zero, one far away and one with no place at all.
    for (int x = -10; x <= 10; ++x)
        for (int z = -6; z <= 6; ++z)
            pieces.push_back(
                IndexPiece(static_cast<float>(x) * 7, static_cast<float>(z) * 7, 1, 2, ++order));
    pieces.push_back(IndexPiece(0, 0, 4, 400, ++order));
    pieces.push_back(IndexPiece(32, -32, 0.5f, 0.5f, ++order));
    pieces.push_back(IndexPiece(-64.01f, 63.99f, 0.5f, 0.5f, ++order));
    pieces.push_back(IndexPiece(90000, -70000, 10, 10, ++order));
    pieces.push_back(IndexPiece(std::numeric_limits<float>::quiet_NaN(), 0, 1, 1, ++order));
    for (const LookItem& p : pieces) index.AddScenery(p);

    struct Case {
        float x0, z0, x1, z1;
    };
    const Case cases[] = {
        {-10, -6, 10, 6},           // a small view in the middle
        {30, -40, 60, -20},         // one corner of the field
        {-80, 50, -60, 70},         // on cell edges, below zero
        {200, 300, 260, 340},       // only the road reaches there
        {5000, 5000, 5100, 5100},   // nothing
        {-1e6f, -1e6f, 1e6f, 1e6f}  // wider than every cell there is
    };
    std::vector<uint32_t> got;
    for (const Case& c : cases) {
        index.Query(c.x0, c.z0, c.x1, c.z1, got);
        EXPECT_TRUE(std::is_sorted(got.begin(), got.end()));
        EXPECT_TRUE(std::adjacent_find(got.begin(), got.end()) == got.end()) << "listed twice";
        for (size_t i = 0; i < pieces.size(); ++i) {
            const bool listed = std::find(got.begin(), got.end(), i) != got.end();
            // Listed when it reaches the view; never when it stands two cells beyond reach.
            if (ReachesInto(pieces[i], c.x0, c.z0, c.x1, c.z1, 0))
                EXPECT_TRUE(listed) << "piece " << i << " missed in view " << c.x0 << "," << c.z0;
            if (!ReachesInto(pieces[i], c.x0, c.z0, c.x1, c.z1, 64))
                EXPECT_FALSE(listed) << "piece " << i << " far from view " << c.x0 << "," << c.z0;
        }
    }
    index.Query(5000, 5000, 5100, 5100, got);
    EXPECT_TRUE(got.empty());
    index.Query(-1e6f, -1e6f, 1e6f, 1e6f, got);
    EXPECT_EQ(got.size(), pieces.size() - 1) << "all but the piece with no place";
}

// A scene of a few things around a driven truck, drawn as the player sees it.
struct DrivenStreet {
    engine::Runtime rt;
    engine::GameObject* truck = nullptr;
    DrivenStreet() {
        rt.screen().width = 320;
        rt.screen().height = 240;
        engine::Runtime::BuildScope build(rt);
        truck = rt.CreateObject("Truck");
        truck->set_tag("Player");
        truck->AddComponent<engine::BoxCollider>()->size = {2.5f, 3, 7};
        truck->AddComponent<Look>()->kind = LookKind::Truck;
    }
    engine::GameObject* Building(float x, float z) {
        auto* b = rt.CreateObject("Building");
        b->transform().set_position({x, 3, z});
        b->transform().set_localScale({8, 6, 8});
        b->AddComponent<engine::BoxCollider>();
        auto* look = b->AddComponent<Look>();
        look->kind = LookKind::Building;
        look->variant = 7;  // the same roof wherever it stands
        return b;
    }
    engine::CapturedImage Shot() {
        rt.Step(1.0f / 60);
        engine::CapturedImage img;
        EXPECT_TRUE(frontend::RenderCapture(rt, {}, img));
        return img;
    }
};

// Pixels that differ clearly between two pictures, in a box.
int ClearlyDiffer(const engine::CapturedImage& a, const engine::CapturedImage& b, int x0, int y0,
                  int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const uint8_t* p = a.At(x, y);
            const uint8_t* q = b.At(x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24) ++n;
        }
    return n;
}

TEST(WorldIndex, TheDrawnWorldFollowsTheSceneAsItChangesAndTheViewAsItMoves) {
    DrivenStreet street;
    const auto empty = street.Shot();
    ASSERT_FALSE(empty.empty());
    // A building 15 m to the right of the truck: screen x 204 to 236 at 4 pixels a metre.
    engine::GameObject* b = street.Building(15, 0);
    const auto built = street.Shot();
    EXPECT_GT(ClearlyDiffer(empty, built, 208, 108, 24, 24), 400) << "a new building shows";
    b->SetActive(false);
    EXPECT_EQ(ClearlyDiffer(empty, street.Shot(), 0, 0, 320, 240), 0)
        << "a switched-off one does not";
    b->SetActive(true);
    EXPECT_EQ(ClearlyDiffer(built, street.Shot(), 0, 0, 320, 240), 0) << "nor stays away";
    street.rt.DestroyImmediate(b);
    EXPECT_EQ(ClearlyDiffer(empty, street.Shot(), 0, 0, 320, 240), 0) << "a destroyed one is gone";

    // Scenery a long way off comes into sight when the truck drives there, and the scenery it
    // left goes out of it.
    street.Building(3015, 0);
    EXPECT_EQ(ClearlyDiffer(empty, street.Shot(), 0, 0, 320, 240), 0) << "out of sight";
    street.truck->transform().set_position({3000, 0, 0});
    EXPECT_EQ(ClearlyDiffer(built, street.Shot(), 0, 0, 320, 240), 0)
        << "in sight as it was at home";
}

}  // namespace
