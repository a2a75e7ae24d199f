// The tank burns with the distance rolled, more under throttle and with a trailer on the hitch,
// and a dry tank stops the engine once; a nitro shot pulls harder and past the usual top speed
// for its seconds, and shots never stack.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "kits/vehicle/FuelTank.h"
#include "kits/vehicle/NitroBoost.h"
#include "kits/vehicle/VehicleController.h"
#include "tests/kits/vehicle/VehicleFixture.h"

namespace {

using vehicletest::MakeTruck;
using vehicletest::RunFor;

kits::FuelTank* Tank(engine::Runtime& rt, kits::VehicleController* truck, float litres) {
    engine::Runtime::BuildScope build(rt);
    auto* tank = truck->gameObject().AddComponent<kits::FuelTank>();
    tank->capacity = 1000;
    tank->burnPerKm = 50;
    tank->throttleBurn = 0.5f;
    tank->SetFuel(litres);
    return tank;
}

void Hitch(engine::Runtime& rt, kits::VehicleController* truck) {
    engine::Runtime::BuildScope build(rt);
    auto* trailer = rt.CreateObject("Trailer", &truck->transform());
    trailer->transform().set_localPosition({0, 1.6f, -10});
    trailer->transform().set_localScale({2.6f, 3.2f, 12});
    trailer->AddComponent<engine::Rigidbody>()->mass = truck->mass;  // doubles the rig
    trailer->AddComponent<engine::BoxCollider>()->meetsTriggers = false;
    auto* hinge = trailer->AddComponent<engine::HingeJoint>();
    hinge->connectedBody = truck->gameObject().GetComponent<engine::Rigidbody>();
    hinge->anchor = {0, 0, 7.0f / 12.0f};
}

TEST(FuelTank, BurnsPerKilometreMoreUnderThrottleAndWithATrailer) {
    struct Case {
        const char* what;
        bool throttle, trailer;
        float perKm;  // litres per km driven
    };
    const Case cases[] = {
        {"coasting solo", false, false, 50},
        {"full throttle solo", true, false, 75},
        {"full throttle with a trailer as heavy as the truck", true, true, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Runtime rt;
        auto* truck = MakeTruck(rt);
        auto* tank = Tank(rt, truck, 500);
        if (c.trailer) Hitch(rt, truck);
        RunFor(rt, 0.1f);
        truck->SetSpeed(15);
        if (c.throttle) truck->SetThrottle(1);
        const float startZ = truck->transform().position().z;
        RunFor(rt, 4);
        const float km = (truck->transform().position().z - startZ) / 1000.0f;
        ASSERT_GT(km, 0.02f);
        EXPECT_NEAR((500 - tank->fuel()) / km, c.perKm, c.perKm * 0.06f);
    }
}

TEST(FuelTank, StandingStillBurnsNothingAndADryTankStopsTheEngineOnce) {
    engine::Runtime rt;
    auto* truck = MakeTruck(rt);
    auto* tank = Tank(rt, truck, 0.2f);
    int emptied = 0;
    tank->OnEmpty().AddListener([&] { ++emptied; });
    RunFor(rt, 2);
    EXPECT_FLOAT_EQ(tank->fuel(), 0.2f);

    truck->SetThrottle(1);
    RunFor(rt, 20);
    EXPECT_TRUE(tank->empty());
    EXPECT_EQ(emptied, 1);
    EXPECT_FALSE(truck->engineRunning);
    // The engine gives no power: the truck rolls to a stop and stays there.
    RunFor(rt, 30);
    EXPECT_LT(truck->speedKmh(), 0.5f);
    EXPECT_EQ(emptied, 1);

    // Refilled and run dry again: a second report.
    EXPECT_NEAR(tank->Refill(0.1f), 0.1f, 1e-6f);
    truck->StartStopEngine();
    RunFor(rt, 20);
    EXPECT_EQ(emptied, 2);
}

TEST(FuelTank, RefillStopsAtCapacityAndBadAmountsChangeNothing) {
    engine::Runtime rt;
    auto* truck = MakeTruck(rt);
    auto* tank = Tank(rt, truck, 990);
    EXPECT_FLOAT_EQ(tank->Refill(40), 10);
    EXPECT_FLOAT_EQ(tank->fuel(), 1000);
    tank->SetFuel(5);
    EXPECT_FLOAT_EQ(tank->Refill(-3), 0);
    EXPECT_FLOAT_EQ(tank->Refill(std::numeric_limits<float>::quiet_NaN()), 0);
    tank->SetFuel(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(tank->fuel(), 5);
}

TEST(NitroBoost, AShotPullsHarderAndPastTopSpeedForItsSecondsOnly) {
    engine::Runtime rt;
    auto* plain = MakeTruck(rt, "Plain", {-20, 0, 0});
    auto* boosted = MakeTruck(rt, "Boosted", {20, 0, 0});
    kits::NitroBoost* nitro;
    engine::GameObject* flame;
    {
        engine::Runtime::BuildScope build(rt);
        nitro = boosted->gameObject().AddComponent<kits::NitroBoost>();
        nitro->strength = 0.5f;
        nitro->duration = 4;
        flame = rt.CreateObject("Flame", &boosted->transform());
        nitro->flame = flame;
        nitro->sound = std::make_shared<engine::AudioClip>();
        nitro->sound->name = "hiss";
    }
    RunFor(rt, 0.1f);
    EXPECT_FALSE(flame->activeSelf());
    for (auto* t : {plain, boosted}) {
        t->SetSpeed(t->maxForwardSpeed / 3.6f);  // both at their usual top speed
        t->SetThrottle(1);
    }
    ASSERT_TRUE(nitro->Fire());
    EXPECT_TRUE(flame->activeSelf());
    // Heard as well as seen: the shot plays its hiss on the truck.
    auto* voice = boosted->gameObject().GetComponent<engine::AudioSource>();
    ASSERT_NE(voice, nullptr);
    ASSERT_NE(voice->lastOneShot, nullptr);
    EXPECT_EQ(voice->lastOneShot->name, "hiss");
    EXPECT_FALSE(nitro->Fire());  // one shot at a time
    RunFor(rt, 3.5f);
    EXPECT_TRUE(nitro->burning());
    EXPECT_GT(boosted->speedKmh(), boosted->maxForwardSpeed + 3);
    EXPECT_LE(plain->speedKmh(), plain->maxForwardSpeed + 0.01f);
    RunFor(rt, 1);
    EXPECT_FALSE(nitro->burning());
    EXPECT_FALSE(flame->activeSelf());
    EXPECT_FLOAT_EQ(boosted->driveBoost, 0);
    // Back to the usual top speed once the shot is spent.
    RunFor(rt, 0.1f);
    EXPECT_LE(boosted->speedKmh(), boosted->maxForwardSpeed + 0.01f);
}

}  // namespace
