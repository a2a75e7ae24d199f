// AI drivers on a straight road, driven by the same vehicle physics as the player's truck: they
// stop behind a rig that stands in their lane without touching it, go round it when the far
// lane is free, stand a moment after a knock, and a seeded run drives the same way twice.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Runtime.h"
#include "kits/traffic/TrafficDriver.h"
#include "kits/traffic/TrafficSystem.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleDashboard.h"
#include "tests/kits/vehicle/VehicleFixture.h"

namespace {

using kits::traffic::DriveState;
using kits::traffic::TrafficDriver;
using kits::traffic::TrafficSystem;

engine::GameObject* MakeCar(engine::Runtime& rt, engine::Transform* parent, int index) {
    auto* o = rt.CreateObject("Car" + std::to_string(index), parent);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = {1.8f, 1.8f, 4.4f};
    box->center = {0, 0.9f, 0};
    o->AddComponent<TrafficDriver>();
    auto* v = o->AddComponent<kits::VehicleController>();
    v->keyboardInput = false;
    v->mass = 1300;
    v->wheelBase = 2.7f;
    v->maxForwardSpeed = 90;
    v->acceleration = 3.2f;
    v->brakeDeceleration = 8;
    return o;
}

struct Road {
    engine::Runtime rt;
    kits::VehicleController* truck = nullptr;
    TrafficSystem* traffic = nullptr;

    // One road north, 400 m; `cars` vehicles; the player's truck standing in the northbound
    // lane at `truckZ` (or far off the road).
    // `solids` stand beside the road, and its lanes keep clear of them.
    Road(int cars, float truckZ, uint32_t seed = 1,
         const std::vector<kits::traffic::KeepOut>& solids = {})
        : rt(engine::RuntimeOptions{.seed = seed}) {
        truck = vehicletest::MakeTruck(rt, "Truck", {2.5f, 0, truckZ});
        engine::Runtime::BuildScope build(rt);
        for (const auto& k : solids) {
            auto* block = rt.CreateObject("Building");
            block->transform().set_position({k.x, 2, k.z});
            block->AddComponent<engine::BoxCollider>()->size = {k.width, 4, k.length};
        }
        auto* o = rt.CreateObject("Traffic");
        traffic = o->AddComponent<TrafficSystem>();
        auto graph = kits::traffic::LaneGraph::FromRoads({{{0, 0}, {0, 400}, 10, 50}});
        graph.KeepClearOf(solids, 1.8f, 1.9f);
        traffic->graph = std::make_shared<kits::traffic::LaneGraph>(std::move(graph));
        traffic->makeVehicle = MakeCar;
        traffic->metresPerVehicle = 800.0f / static_cast<float>(cars);
        traffic->followSetting = false;
        traffic->playerStart = {0, 0, -1000};
        traffic->startClearance = 0;
    }
    void Start() {
        kits::VehicleDashboard::Show(truck);
        rt.Step(1.0f / 60);
    }
    TrafficDriver& Car(int i) { return *traffic->drivers()[static_cast<size_t>(i)].get(); }
    // Puts car `i` at the start of the northbound lane, rolling.
    void AtStart(int i, float z = 0) {
        TrafficDriver& d = Car(i);
        d.transform().set_position({2.5f, 0, z});
        d.transform().set_rotation(engine::Quat::Euler(0, 0, 0));
        d.PlaceOn(0, z, -1);
        d.gameObject().GetComponent<kits::VehicleController>()->SetSpeed(10);
    }
};

TEST(TrafficDriver, StopsBehindAStandingRigThenGoesRoundItWithoutTouching) {
    Road road(1, 120);
    road.Start();
    road.AtStart(0, 20);
    TrafficDriver& car = road.Car(0);
    auto* v = car.gameObject().GetComponent<kits::VehicleController>();
    const float rigRear = 120 - 3.5f;
    // Up to the rig: it comes to a stand a few metres short of the trailer's end.
    bool stood = false;
    float closest = 1e9f;
    for (int i = 0; i < 60 * 40 && car.transform().position().z < 140; ++i) {
        road.rt.Step(1.0f / 60);
        const float gap = rigRear - (car.transform().position().z + car.halfLength);
        if (std::fabs(car.transform().position().x - 2.5f) < 1.5f) closest = std::min(closest, gap);
        if (std::fabs(v->speed()) < 0.1f && gap < 10) stood = true;
    }
    EXPECT_TRUE(stood);
    EXPECT_GE(closest, 1.0f);
    // Round it on the far side and on up the road, back in its own lane.
    EXPECT_GT(car.transform().position().z, 140.0f);
    EXPECT_EQ(v->bumps(), 0);
    EXPECT_EQ(road.truck->bumps(), 0);
    vehicletest::RunFor(road.rt, 8);
    EXPECT_NEAR(car.transform().position().x, 2.5f, 0.6f)
        << "state " << static_cast<int>(car.state()) << " at z " << car.transform().position().z;
    EXPECT_EQ(car.state(), DriveState::Follow);
}

TEST(TrafficDriver, FarFromTheRigItDrivesOnRailsAndComesBackToFullDrivingWhereItStood) {
    Road road(1, 300);
    road.Start();
    road.AtStart(0, 20);
    TrafficDriver& car = road.Car(0);
    auto* v = car.gameObject().GetComponent<kits::VehicleController>();
    auto* body = car.gameObject().GetComponent<engine::Rigidbody>();
    engine::Vec3 railAt{};
    float railSpeed = 0;
    int railFrames = 0;
    bool left = false;
    for (int i = 0; i < 60 * 40 && !left; ++i) {
        if (car.onRails()) {
            railAt = car.transform().position();
            railSpeed = car.speed();
            ++railFrames;
            // Out of the step, its controller resting, nothing but its driver moves it.
            EXPECT_FALSE(body->simulated);
            EXPECT_FALSE(v->enabled());
        }
        road.rt.Step(1.0f / 60);
        left = railFrames > 0 && !car.onRails();
    }
    ASSERT_GT(railFrames, 60 * 5) << "most of the road is driven on rails";
    ASSERT_TRUE(left) << "it comes back to full driving near the rig";
    // Back where the rails left it, at the speed they had, on its lane's line and heading.
    EXPECT_TRUE(body->simulated);
    EXPECT_NEAR(car.transform().position().x, railAt.x, 0.05f);
    EXPECT_NEAR(car.transform().position().z, railAt.z,
                railSpeed / 60 * (TrafficSystem::kRailEvery + 1) + 0.05f);
    EXPECT_NEAR(v->speed(), railSpeed, 0.5f);
    EXPECT_GT(railAt.z, 300 - 30 - 3.5f - 10) << "it drove its lane on rails up to near the rig";
    EXPECT_NEAR(car.transform().forward().x, 0.0f, 0.01f);
    // Then as any vehicle near the rig: it stands behind it without touching.
    vehicletest::RunFor(road.rt, 6);
    EXPECT_LT(car.transform().position().z + car.halfLength, 300 - 3.5f);
    EXPECT_EQ(v->bumps(), 0);
    EXPECT_EQ(road.truck->bumps(), 0);
}

TEST(TrafficDriver, PassesABuildingThatReachesIntoItsLaneWhenTheFarLaneIsFreeAndWaitsOtherwise) {
    // A building over the northbound lane's line from z 150 to 170; a car heading north.
    struct Case {
        const char* what;
        bool oncoming;  // a car coming south past the building as the first one gets there
    };
    for (const Case c : {Case{"far lane free", false}, Case{"a car coming the other way", true}}) {
        SCOPED_TRACE(c.what);
        Road road(2, -500, 1, {{4.5f, 160, 10, 20, 0}});
        road.Start();
        road.AtStart(0, 40);
        TrafficDriver& car = road.Car(0);
        auto* v = car.gameObject().GetComponent<kits::VehicleController>();
        TrafficDriver& other = road.Car(1);
        if (c.oncoming) {
            other.transform().set_position({-2.5f, 0, 330});
            other.transform().set_rotation(engine::Quat::Euler(0, 180, 0));
            other.PlaceOn(1, 70, -1);
            other.gameObject().GetComponent<kits::VehicleController>()->SetSpeed(10);
        } else {
            other.transform().set_position({-2.5f, 0, 390});
            other.transform().set_rotation(engine::Quat::Euler(0, 180, 0));
            other.PlaceOn(1, 10, -1);
        }
        // With a car coming, it stands short of the building until the far lane is clear.
        bool waited = false;
        for (int i = 0; i < 60 * 30 && car.transform().position().z < 200; ++i) {
            road.rt.Step(1.0f / 60);
            const bool otherAhead = other.transform().position().z > car.transform().position().z;
            if (std::fabs(v->speed()) < 0.1f && car.transform().position().z < 150 && otherAhead &&
                std::fabs(other.transform().position().z - 160) < 60)
                waited = true;
        }
        EXPECT_EQ(waited, c.oncoming);
        EXPECT_GT(car.transform().position().z, 200.0f);
        EXPECT_EQ(v->bumps(), 0);
        EXPECT_EQ(other.gameObject().GetComponent<kits::VehicleController>()->bumps(), 0);
        // Back in its own lane beyond it.
        vehicletest::RunFor(road.rt, 5);
        EXPECT_NEAR(car.transform().position().x, 0.6f, 0.6f);
    }
}

TEST(TrafficDriver, NothingIsSetDownAtANarrowPlaceWhereItWouldMeetTheBuildingBeforeMovingOver) {
    // The building over the northbound lane from z 150 to 170; ten cars set down anywhere, on
    // many seeds: none starts in it or in the run-up where it should already have moved over.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Road road(10, -500, seed, {{4.5f, 160, 10, 20, 0}});
        road.Start();
        const auto& lanes = road.traffic->graph->lanes();
        for (const auto& ref : road.traffic->drivers()) {
            const TrafficDriver& d = *ref.get();
            ASSERT_GE(d.lane(), 0);
            const auto& l = lanes[static_cast<size_t>(d.lane())];
            if (!l.narrow()) continue;
            EXPECT_FALSE(d.along() + d.halfLength > l.narrowFrom - 14 &&
                         d.along() - d.halfLength < l.narrowTo + 2)
                << "set down at " << d.along() << " by a narrow place from " << l.narrowFrom;
        }
        vehicletest::RunFor(road.rt, 4);
        for (const auto& ref : road.traffic->drivers())
            EXPECT_EQ(ref->gameObject().GetComponent<kits::VehicleController>()->bumps(), 0);
    }
}

TEST(TrafficDriver, StaysInLaneBehindARigComingTheOtherWay) {
    // Traffic keeps to its lane and its speed when the road ahead is clear; a rig in the other
    // lane is no reason to stop.
    Road road(1, 300);
    road.Start();
    road.truck->transform().set_position({-2.5f, 0, 300});
    road.AtStart(0, 20);
    TrafficDriver& car = road.Car(0);
    vehicletest::RunFor(road.rt, 12);
    EXPECT_GT(car.speed(), 12.0f);
    EXPECT_NEAR(car.transform().position().x, 2.5f, 0.6f);
}

TEST(TrafficDriver, AKnockFromTheRigStandsItAMomentThenItDrivesOn) {
    Road road(1, 45);
    road.Start();
    road.AtStart(0, 20);
    TrafficDriver& car = road.Car(0);
    // The truck crosses the road: the car stops for it, and the truck runs into its side.
    road.truck->transform().set_position({-15, 0, 45});
    road.truck->transform().set_rotation(engine::Quat::Euler(0, 90, 0));
    road.truck->SetSpeed(6);
    road.truck->SetThrottle(1);
    bool hit = false;
    for (int i = 0; i < 60 * 20 && !hit; ++i) {
        road.rt.Step(1.0f / 60);
        hit = car.state() == DriveState::Hit;
    }
    ASSERT_TRUE(hit);
    // The truck backs off out of the way.
    road.truck->transform().set_position({-15, 0, 45});
    road.truck->StopAtOnce();
    road.truck->SetThrottle(0);
    vehicletest::RunFor(road.rt, 1);
    EXPECT_EQ(car.state(), DriveState::Hit);
    EXPECT_TRUE(car.braking());
    vehicletest::RunFor(road.rt, 6);
    EXPECT_NE(car.state(), DriveState::Hit);
    EXPECT_GT(car.speed(), 3.0f);
}

TEST(TrafficDriver, ASeededRunPlacesAndDrivesTheSameTwiceAndAnotherSeedDiffers) {
    auto run = [](uint32_t seed) {
        Road road(6, -500, seed);
        road.Start();
        vehicletest::RunFor(road.rt, 20);
        std::vector<float> out;
        for (const auto& d : road.traffic->drivers()) {
            out.push_back(d->transform().position().x);
            out.push_back(d->transform().position().z);
        }
        return out;
    };
    const auto a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), 12u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(TrafficDriver, TheDensityDecidesHowManyDriveAndAChangeAppliesAtOnce) {
    Road road(6, -500);
    road.Start();
    EXPECT_EQ(road.traffic->activeCount(), 6);
    road.traffic->SetDensity(kits::traffic::Density::Light);
    EXPECT_EQ(road.traffic->activeCount(), 2);
    road.traffic->SetDensity(kits::traffic::Density::Off);
    EXPECT_EQ(road.traffic->activeCount(), 0);
    road.traffic->SetDensity(kits::traffic::Density::Normal);
    vehicletest::RunFor(road.rt, 2);
    EXPECT_EQ(road.traffic->activeCount(), 6);
}

TEST(TrafficDriver, WaitsAtARedLightAndGoesOnGreen) {
    engine::Runtime rt(engine::RuntimeOptions{.seed = 1});
    auto* truck = vehicletest::MakeTruck(rt, "Truck", {500, 0, 500});
    TrafficSystem* traffic = nullptr;
    {
        engine::Runtime::BuildScope build(rt);
        auto graph = std::make_shared<kits::traffic::LaneGraph>(kits::traffic::LaneGraph::FromRoads(
            {{{0, -200}, {0, 200}, 10, 50}, {{-200, 0}, {200, 0}, 10, 50}}));
        // 40 s lights: the north-south road first (the first into the junction), then ours.
        ASSERT_TRUE(graph->AddSignal({0, 0}, 40));
        traffic = rt.CreateObject("Traffic")->AddComponent<TrafficSystem>();
        traffic->graph = graph;
        traffic->makeVehicle = MakeCar;
        traffic->metresPerVehicle = graph->OpenLength();
        traffic->followSetting = false;
        traffic->startClearance = 0;
    }
    kits::VehicleDashboard::Show(truck);
    rt.Step(1.0f / 60);
    TrafficDriver& car = *traffic->drivers()[0].get();
    // Eastbound, 80 m short of the junction: its turn is red until 20 s.
    int east = -1, onward = -1;
    for (size_t i = 0; i < traffic->graph->lanes().size(); ++i) {
        const auto& l = traffic->graph->lanes()[i];
        if (l.a.x < l.b.x && std::fabs(l.b.x) < 0.01f) east = static_cast<int>(i);
        if (l.a.x < l.b.x && std::fabs(l.a.x) < 0.01f) onward = static_cast<int>(i);
    }
    ASSERT_GE(east, 0);
    ASSERT_GE(onward, 0);
    ASSERT_EQ(traffic->graph->SignalTurn(east), 1);
    car.transform().set_position({-80, 0, -2.5f});
    car.transform().set_rotation(engine::Quat::Euler(0, 90, 0));
    car.PlaceOn(east, 120, onward);
    vehicletest::RunFor(rt, 15);
    EXPECT_LT(car.transform().position().x, -5.0f - car.halfLength) << "stands short of it";
    EXPECT_LT(std::fabs(car.speed()), 0.2f);
    EXPECT_EQ(car.state(), DriveState::Yield);
    EXPECT_TRUE(car.onRails()) << "far from the rig the lights hold on rails too";
    vehicletest::RunFor(rt, 10);
    EXPECT_GT(car.transform().position().x, 10.0f) << "through on green";
}

}  // namespace
