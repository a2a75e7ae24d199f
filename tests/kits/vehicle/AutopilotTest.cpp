// The autopilot reaches targets on open ground, wherever they stand, and comes to rest inside.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Runtime.h"
#include "kits/vehicle/Autopilot.h"
#include "kits/vehicle/VehicleController.h"
#include "tests/kits/vehicle/VehicleFixture.h"

namespace {

// Drives a simulated truck at 60 steps a second and judges the autopilot by where the truck
// stands, how fast it moves and who has the controls. The first test runs a table of targets, each
// in a fresh runtime, from launch to arrival and on to the player pulling away. The others cover
// an engine that is off, a target that is dropped, and a truck that cannot move forward.
struct Case {
    const char* what;
    engine::Vec3 target;
    engine::Vec3 zoneSize;  // zero: no collider, arrive within a few metres
};

const Case kCases[] = {
    {"straight ahead, far", {0, 0, 600}, {8, 4, 12}},
    {"just behind", {0, 0, -15}, {6, 4, 10}},
    {"behind and to the side", {-30, 0, -40}, {}},
    {"sharp right, close", {12, 0, 4}, {6, 4, 6}},
    {"diagonal, no collider", {-350, 0, 420}, {}},
    {"small bay straight ahead", {0, 0, 60}, {4, 4, 6}},
};

// Height is ignored in both forms. The box test uses half sizes along the world axes, which fits
// because the targets are never turned: a zone 12 long at z = 600 accepts 594 to 606.
bool Inside(engine::Vec3 p, const Case& c) {
    if (c.zoneSize == engine::Vec3{}) {
        engine::Vec3 d = c.target - p;
        d.y = 0;
        return d.Length() <= 3.0f;
    }
    return std::fabs(p.x - c.target.x) <= c.zoneSize.x / 2 &&
           std::fabs(p.z - c.target.z) <= c.zoneSize.z / 2;
}

TEST(Autopilot, ReachesEveryTargetWithinTwoMinutesAndStopsInside) {
    for (const Case& c : kCases) {
        engine::Runtime rt;
        auto* truck = vehicletest::MakeTruck(rt);
        engine::GameObject* target;
        kits::Autopilot* pilot;
        {
            engine::Runtime::BuildScope build(rt);
            target = rt.CreateObject("Target");
            target->transform().set_position(c.target);
            if (!(c.zoneSize == engine::Vec3{})) {
                auto* box = target->AddComponent<engine::BoxCollider>();
                box->isTrigger = true;
                box->size = c.zoneSize;
            }
            pilot = truck->gameObject().AddComponent<kits::Autopilot>();
        }
        pilot->SetTarget(target);
        float t = 0;
        // The limit counts simulated seconds, about 7200 steps, and keeps a truck that circles its
        // target from hanging the test.
        while (!pilot->arrived() && t < 120) {
            rt.Step(1.0f / 60);
            t += 1.0f / 60;
        }
        // An assertion here ends the whole test, so the cases after a failed one do not run.
        ASSERT_TRUE(pilot->arrived())
            << c.what << " not reached; truck at " << truck->transform().position().x << ", "
            << truck->transform().position().z;
        EXPECT_TRUE(Inside(truck->transform().position(), c)) << c.what;
        EXPECT_LT(truck->speedKmh(), 1.0f) << c.what;
        // It stays put: nothing keeps creeping once arrived.
        const auto at = truck->transform().position();
        vehicletest::RunFor(rt, 3);
        EXPECT_LT(engine::Vec3::Distance(at, truck->transform().position()), 0.2f) << c.what;
        EXPECT_TRUE(pilot->arrived()) << c.what;
        // Then the player has the truck: it pulls forward out of the zone, unopposed.
        truck->RaceDidPressed();
        vehicletest::RunFor(rt, 6);
        EXPECT_GT(truck->speed(), 3.0f) << c.what;
        EXPECT_FALSE(Inside(truck->transform().position(), c)) << c.what;
    }
}

TEST(Autopilot, StartsAStoppedEngineAndHandsBackTheControlsWhenTheTargetIsDropped) {
    engine::Runtime rt;
    auto* truck = vehicletest::MakeTruck(rt);
    // This call toggles, so it stops the engine only if the truck was made with it running; the
    // assertion below makes sure of that.
    truck->StartStopEngine();
    ASSERT_FALSE(truck->engineRunning);
    engine::GameObject* target;
    kits::Autopilot* pilot;
    {
        engine::Runtime::BuildScope build(rt);
        target = rt.CreateObject("Target");
        target->transform().set_position({0, 0, 200});
        pilot = truck->gameObject().AddComponent<kits::Autopilot>();
    }
    pilot->SetTarget(target);
    vehicletest::RunFor(rt, 8);
    EXPECT_TRUE(truck->engineRunning);
    EXPECT_GT(truck->speedKmh(), 10.0f);

    // A null target drops the current one. The truck has to be braked to a stop and the brake then
    // let go, or it would work against the player's pedal below.
    pilot->SetTarget(nullptr);
    vehicletest::RunFor(rt, 6);
    EXPECT_EQ(truck->speed(), 0.0f);
    EXPECT_EQ(truck->brakeInput(), 0.0f);  // released once standing
    truck->RaceDidPressed();
    vehicletest::RunFor(rt, 2);
    EXPECT_GT(truck->speed(), 0.5f);  // the player drives on
}

TEST(Autopilot, BacksUpWhenItCannotGetForward) {
    engine::Runtime rt;
    auto* truck = vehicletest::MakeTruck(rt);
    // With no forward acceleration the truck stays at exactly 0 for the first two seconds. Within
    // the next two the pilot has to give up on going forward and change to reverse, which still
    // moves the truck.
    truck->acceleration = 0;  // wedged: forward gear goes nowhere
    engine::GameObject* target;
    kits::Autopilot* pilot;
    {
        engine::Runtime::BuildScope build(rt);
        target = rt.CreateObject("Target");
        target->transform().set_position({0, 0, 100});
        pilot = truck->gameObject().AddComponent<kits::Autopilot>();
    }
    pilot->SetTarget(target);
    vehicletest::RunFor(rt, 2);
    EXPECT_EQ(truck->transform().position().z, 0.0f);
    vehicletest::RunFor(rt, 2);
    EXPECT_TRUE(truck->reverse());
    EXPECT_LT(truck->transform().position().z, -0.1f);
}

}  // namespace
