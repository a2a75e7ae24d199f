// The truck model: same run for the same frame rate, truck-like pace, reverse gear, the engine
// toggle, the driving messages, keyboard only for the driven vehicle, and a body zones can see.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Runtime.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleDashboard.h"
#include "tests/kits/vehicle/VehicleFixture.h"

namespace {

using vehicletest::MakeTruck;
using vehicletest::RunFor;

struct Pose {
    engine::Vec3 position;
    float yaw;
    float speed;
};

// A scripted drive: accelerate, turn, brake, back up. The same script on a fresh runtime.
Pose ScriptedDrive(int fps) {
    engine::Runtime rt;
    auto* v = MakeTruck(rt);
    v->SetThrottle(1);
    RunFor(rt, 6, fps);
    v->SetSteer(0.6f);
    RunFor(rt, 3, fps);
    v->SetSteer(-1);
    v->SetThrottle(0.4f);
    RunFor(rt, 2.5f, fps);
    v->SetThrottle(0);
    v->SetBrake(1);
    RunFor(rt, 4, fps);
    v->SetBrake(0);
    v->ToggleGear();
    v->SetThrottle(1);
    RunFor(rt, 3, fps);
    return {v->transform().position(), v->transform().eulerAngles().y, v->speed()};
}

TEST(VehicleController, SameFrameRateGivesTheSameDriveBitForBit) {
    for (int fps : {30, 60, 144}) {
        Pose a = ScriptedDrive(fps);
        Pose b = ScriptedDrive(fps);
        EXPECT_EQ(a.position, b.position) << fps;
        EXPECT_EQ(a.yaw, b.yaw) << fps;
        EXPECT_EQ(a.speed, b.speed) << fps;
        // It really drove somewhere and turned.
        EXPECT_GT(a.position.Length(), 30.0f) << fps;
    }
    // The physics step is fixed, so other frame rates land close by.
    Pose p30 = ScriptedDrive(30), p60 = ScriptedDrive(60);
    EXPECT_LT(engine::Vec3::Distance(p30.position, p60.position), 1.0f);
}

TEST(VehicleController, PullsAwaySlowlyTopsOutAndBrakesHard) {
    engine::Runtime rt;
    auto* v = MakeTruck(rt);
    v->SetThrottle(1);
    RunFor(rt, 1);
    EXPECT_GT(v->speedKmh(), 3.0f);
    EXPECT_LT(v->speedKmh(), 10.0f);  // a loaded truck, not a sports car
    RunFor(rt, 5);
    EXPECT_LT(v->speedKmh(), 50.0f);
    RunFor(rt, 60);
    EXPECT_GT(v->speedKmh(), 60.0f);
    EXPECT_LE(v->speedKmh(), v->maxForwardSpeed + 1e-3f);
    EXPECT_GT(v->transform().position().z, 500.0f);  // forward is +Z
    EXPECT_NEAR(v->transform().position().x, 0.0f, 1e-3f);

    // Coasting loses speed slowly; the brake stops it within seconds and it stays stopped.
    v->SetThrottle(0);
    RunFor(rt, 1);
    const float coasting = v->speedKmh();
    EXPECT_GT(coasting, 60.0f);
    v->SetBrake(1);
    RunFor(rt, 3.5f);
    EXPECT_EQ(v->speed(), 0.0f);
    RunFor(rt, 1);
    EXPECT_EQ(v->speed(), 0.0f);
}

TEST(VehicleController, ReverseGearBacksUpSlowlyAndAGearChangeAtSpeedBrakesFirst) {
    engine::Runtime rt;
    auto* v = MakeTruck(rt);
    v->gameObject().SendMessage("ToggleGear");
    ASSERT_TRUE(v->reverse());
    v->SetThrottle(1);
    RunFor(rt, 20);
    EXPECT_LT(v->speed(), 0.0f);
    EXPECT_NEAR(v->speedKmh(), v->maxReverseSpeed, 1.5f);
    EXPECT_LT(v->transform().position().z, -40.0f);

    // Into forward gear at full reverse speed: it first slows, then drives forward.
    v->ToggleGear();
    ASSERT_FALSE(v->reverse());
    RunFor(rt, 0.3f);
    EXPECT_LT(v->speed(), 0.0f);
    EXPECT_LT(v->speedKmh(), v->maxReverseSpeed - 1.0f);
    RunFor(rt, 5);
    EXPECT_GT(v->speed(), 1.0f);
}

TEST(VehicleController, EngineToggleStopsARunningEngineButNotAStartingOne) {
    engine::Runtime rt;
    auto* v = MakeTruck(rt);
    ASSERT_TRUE(v->engineRunning);

    v->StartStopEngine();
    EXPECT_FALSE(v->engineRunning);
    v->SetThrottle(1);
    RunFor(rt, 2);
    EXPECT_EQ(v->speed(), 0.0f);  // no engine, no power

    v->StartStopEngine();
    EXPECT_TRUE(v->engineRunning);
    EXPECT_TRUE(v->engineStarting());
    v->StartStopEngine();  // still cranking: the toggle leaves it alone
    EXPECT_TRUE(v->engineRunning);
    RunFor(rt, v->engineStartDuration * 0.5f);
    EXPECT_EQ(v->speed(), 0.0f);  // does not pull before it has started
    RunFor(rt, v->engineStartDuration);
    EXPECT_FALSE(v->engineStarting());
    RunFor(rt, 1);
    EXPECT_GT(v->speed(), 0.5f);

    // Setting the flag on a running engine and then toggling stops it: the toggle sees a
    // running engine that is not starting.
    v->engineRunning = true;
    v->StartStopEngine();
    EXPECT_FALSE(v->engineRunning);
    v->gameObject().SendMessage("StartStopEngine");
    EXPECT_TRUE(v->engineRunning);
}

TEST(VehicleController, DrivingButtonsAnswerTheirMessages) {
    engine::Runtime rt;
    auto* v = MakeTruck(rt);
    auto& o = v->gameObject();
    o.SendMessage("RaceDidPressed");
    RunFor(rt, 4);
    const float moving = v->speed();
    EXPECT_GT(moving, 2.0f);
    o.SendMessage("RaceDidUnPressed");
    o.SendMessage("BrakeDidPressed");
    RunFor(rt, 3);
    EXPECT_EQ(v->speed(), 0.0f);
    // Held brake beats the accelerator; letting go of it lets the truck pull again.
    o.SendMessage("RaceDidPressed");
    RunFor(rt, 1);
    EXPECT_EQ(v->speed(), 0.0f);
    o.SendMessage("BrakeDidUnPressed");
    RunFor(rt, 1);
    EXPECT_GT(v->speed(), 0.5f);
}

TEST(VehicleController, KeyboardDrivesOnlyTheDrivenVehicle) {
    engine::Runtime rt;
    auto* a = MakeTruck(rt, "A", {0, 0, 0});
    auto* b = MakeTruck(rt, "B", {20, 0, 0});
    kits::VehicleDashboard::Show(b);
    rt.input().KeyDown("up");
    rt.input().KeyDown("right");
    RunFor(rt, 3);
    EXPECT_EQ(a->transform().position(), engine::Vec3(0, 0, 0));
    EXPECT_GT(b->speed(), 1.0f);
    EXPECT_GT(b->transform().position().x, 20.0f);  // turned right
    rt.input().KeyUp("up");
    rt.input().KeyUp("right");

    // Down brakes first, then backs up once standing; space is a brake too.
    rt.input().KeyDown("down");
    RunFor(rt, 6);
    EXPECT_TRUE(b->reverse());
    EXPECT_LT(b->speed(), 0.0f);
    rt.input().KeyUp("down");
    rt.input().KeyDown("space");
    RunFor(rt, 2);
    EXPECT_EQ(b->speed(), 0.0f);
}

class ZoneProbe : public engine::Component {
public:
    int entered = 0;
    void OnTriggerEnter(engine::Collider&) override { ++entered; }
};

TEST(VehicleController, CarriesADynamicBodyThatTriggerZonesSee) {
    engine::Runtime rt;
    auto* v = MakeTruck(rt);
    auto* rb = v->gameObject().GetComponent<engine::Rigidbody>();
    ASSERT_NE(rb, nullptr);
    // Dynamic: Box2D makes no contacts between kinematic and static bodies, and walls stop it.
    EXPECT_FALSE(rb->isKinematic);
    EXPECT_EQ(rb->constraints & engine::kFreezeRotationY, 0u);  // it turns
    EXPECT_GT(rb->mass, 1000.0f);
    ASSERT_NE(v->gameObject().GetComponent<engine::BoxCollider>(), nullptr);

    ZoneProbe* probe;
    {
        engine::Runtime::BuildScope build(rt);
        auto* zone = rt.CreateObject("Zone");
        zone->transform().set_position({0, 0, 40});
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {6, 4, 6};
        probe = zone->AddComponent<ZoneProbe>();
    }
    RunFor(rt, 1);
    EXPECT_EQ(probe->entered, 0);
    v->SetThrottle(1);
    RunFor(rt, 10);
    EXPECT_EQ(probe->entered, 1);
}

TEST(VehicleDashboard, ReportsTheDrivenVehicleAndFallsBackToThePlayer) {
    engine::Runtime rt;
    EXPECT_EQ(kits::VehicleDashboard::CurrentSpeed(), 0.0f);  // nothing to drive
    auto* player = MakeTruck(rt, "Player truck");
    auto* other = MakeTruck(rt, "Parked");
    other->gameObject().set_tag("Untagged");
    EXPECT_EQ(kits::VehicleDashboard::DrivenVehicle(), player);

    other->SetThrottle(1);
    RunFor(rt, 3);
    EXPECT_EQ(kits::VehicleDashboard::CurrentSpeed(), 0.0f);
    kits::VehicleDashboard::Show(other);
    EXPECT_FLOAT_EQ(kits::VehicleDashboard::CurrentSpeed(), other->speedKmh());
    EXPECT_GT(kits::VehicleDashboard::CurrentSpeed(), 5.0f);

    // The shown vehicle swapped out: the dashboard follows the player's vehicle again.
    rt.DestroyImmediate(&other->gameObject());
    EXPECT_EQ(kits::VehicleDashboard::DrivenVehicle(), player);
}

TEST(VehicleSettings, SteeringWheelFlagIsOneValuePerProcess) {
    {
        engine::Runtime rt;
        EXPECT_FALSE(kits::VehicleSettings::useSteeringWheel());
        kits::VehicleSettings::SetUseSteeringWheel(true);
        EXPECT_TRUE(kits::VehicleSettings::useSteeringWheel());
    }
    engine::Runtime fresh;
    EXPECT_FALSE(kits::VehicleSettings::useSteeringWheel());
}

}  // namespace
