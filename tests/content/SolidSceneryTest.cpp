// The shipped level's solid scenery as a player meets it: a closed boom stops the truck and the
// same boom lifted lets it through; a boom that closes on a truck pushes it clear; and the dead-end
// bay of the mill counts a truck only when it faces out, backed in.
#include <gtest/gtest.h>

#include <cmath>

#include "game/gameplay/zones/BarrierController.h"
#include "game/gameplay/zones/finalConnecter.h"
#include "kits/vehicle/VehicleController.h"
#include "tests/content/GamePlayFixture.h"

namespace {

using contenttest::GamePlayRun;

struct AtTheBarrier {
    GamePlayRun run{1};
    engine::GameObject* zone = run.Find("Barrier1");
    engine::GameObject* boom = nullptr;
    kits::VehicleController* truck = nullptr;

    AtTheBarrier() {
        if (!zone) return;
        boom = &zone->transform().Find("Boom")->gameObject();
        truck = run.rt.FindWithTag("Player")->GetComponent<kits::VehicleController>();
    }
    // The truck's front bumper, along the road (the boom stands across it at z = 150).
    float Front() const { return truck->transform().TransformPoint({0, 0, 3.5f}).z; }
    void Place(float z) {
        truck->transform().set_position({0, 0, z});
        truck->transform().set_rotation(engine::Quat::Euler(0, 0, 0));
        truck->StopAtOnce();
    }
};

TEST(SolidScenery, AClosedBoomStopsTheTruckAndTheSameBoomLiftedLetsItThrough) {
    AtTheBarrier at;
    ASSERT_TRUE(at.zone && at.boom && at.truck);
    // Nobody lifts it: the boom stays down whatever stands at it.
    at.zone->GetComponent<game::BarrierController>()->set_enabled(false);
    at.Place(120);
    at.run.Run(0.1f);
    at.truck->SetThrottle(1);
    float front = 0;
    for (int i = 0; i < 8 * 60; ++i) {
        at.run.Run(1.0f / 60);
        front = std::max(front, at.Front());
    }
    EXPECT_LT(front, 150 - 0.25f + 0.05f);  // never past the boom's near face
    EXPECT_GT(front, 149);                  // it did drive up to it
    EXPECT_GE(at.truck->bumps(), 1);

    // The barrier's controller back: the truck stands in its zone, the boom lifts, the truck
    // drives on through.
    at.zone->GetComponent<game::BarrierController>()->set_enabled(true);
    at.run.Run(6);
    EXPECT_GT(at.truck->transform().position().z, 165);
}

TEST(SolidScenery, ABoomClosingOnATruckPushesItClearAndItDrivesAway) {
    AtTheBarrier at;
    ASSERT_TRUE(at.zone && at.boom && at.truck);
    // The truck stands under the lifted boom, then the barrier is closed on it.
    at.Place(150);
    at.run.Run(2.0f);
    ASSERT_FALSE(at.boom->GetComponent<engine::MeshRenderer>()->visible);
    at.zone->GetComponent<game::BarrierController>()->set_enabled(false);
    auto* animator = at.boom->GetComponent<engine::Animator>();
    animator->SetBool("Open", false);
    animator->SetBool("Close", true);
    at.run.Run(2);
    auto* truckBox = at.truck->gameObject().GetComponent<engine::BoxCollider>();
    auto* boomBox = at.boom->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(boomBox->enabled());  // solid again
    EXPECT_FALSE(engine::PhysicsWorld::Overlap(*truckBox, *boomBox));
    // Not trapped: it drives off whichever side it was pushed to.
    const float z = at.truck->transform().position().z;
    at.truck->SetReverse(z < 150);
    at.truck->SetThrottle(1);
    at.run.Run(4);
    EXPECT_GT(std::fabs(at.truck->transform().position().z - z), 5);
}

TEST(SolidScenery, TheMillsDeadEndBayCountsATruckOnlyWhileItFacesOut) {
    GamePlayRun run(2);
    auto* level = run.Find("Level2");
    ASSERT_NE(level, nullptr);
    auto* bay = &level->transform().Find("DeliveryZone_Job0")->gameObject();
    bay->SetActive(true);  // as the coupling leaves it
    auto* hold = bay->GetComponent<game::finalConnecter>();
    auto* truck = run.rt.FindWithTag("Player");
    ASSERT_TRUE(hold && truck);
    const engine::Vec3 centre = bay->transform().position();
    auto stand = [&](float yaw) {
        truck->transform().set_position({centre.x, 0, centre.z});
        truck->transform().set_rotation(engine::Quat::Euler(0, yaw, 0));
        truck->GetComponent<kits::VehicleController>()->StopAtOnce();
        run.Run(0.5f);
    };
    struct Case {
        float yaw;  // against the bay's heading, which points out of it
        bool counts;
    } cases[] = {{180, false}, {0, true}, {150, false}, {30, true}, {180, false}};
    // In this order, so that each turn round while standing in the bay is seen.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        stand(bay->transform().eulerAngles().y + c.yaw);
        EXPECT_EQ(hold->TimeStarted, c.counts);
    }
    stand(bay->transform().eulerAngles().y);
    run.Run(6);
    EXPECT_NE(run.Find("JobCompleteScreen"), nullptr);
}

}  // namespace
