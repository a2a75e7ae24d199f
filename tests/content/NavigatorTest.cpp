// The guidance leads to the mission's next stop, in the order the mission meets them, and plans
// the way there along the level's roads.
#include <gtest/gtest.h>

#include "engine/Look.h"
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

}  // namespace
