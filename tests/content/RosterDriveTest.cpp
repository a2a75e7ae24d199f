// The one roster drives the mission: the chosen truck's ratings change how it pulls and stops,
// the rig the coupling swaps in is that truck laden, and the paint, wheels and horn the store
// has in use dress it only while their items are owned.
#include <gtest/gtest.h>

#include "content/ShopData.h"
#include "content/TruckTuning.h"
#include "engine/Look.h"
#include "kits/vehicle/VehicleController.h"
#include "tests/content/GamePlayFixture.h"

namespace {

// A straight road with nothing on it.
content::LevelData StraightRoad() {
    content::LevelData l;
    l.name = "Straight";
    l.kind = content::LevelKind::Parking;
    l.start = {0, 0, 0};
    l.goal = {0, 1900, 8, 12, 0};
    l.roads = {{0, 950, 12, 2000, 0}};
    return l;
}

struct StraightRun {
    engine::Runtime rt{contenttest::ShippedAssets()};
    explicit StraightRun(int truck, const std::vector<std::pair<const char*, int>>& prefs = {}) {
        rt.prefs().SetInt("SelectedBus", truck);
        for (const auto& [key, value] : prefs) rt.prefs().SetInt(key, value);
        rt.scenes().Register("GamePlay", [](engine::Runtime& r) {
            content::BuildGamePlayFromLevels(r, std::vector<content::LevelData>{StraightRoad()});
        });
        rt.scenes().LoadNow("GamePlay");
        rt.Step(1.0f / 60);
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) rt.Step(1.0f / 60);
    }
    kits::VehicleController* player() const {
        auto* o = rt.FindWithTag("Player");
        return o ? o->GetComponent<kits::VehicleController>() : nullptr;
    }
};

struct TruckDrive {
    float pulled;   // metres in 8 s of full throttle from a standstill
    float stopped;  // metres to stop from there with the brake full on
};

TruckDrive MeasureTruck(int truck) {
    StraightRun b(truck);
    auto* v = b.player();
    EXPECT_NE(v, nullptr);
    if (!v) return {};
    const float z0 = v->transform().position().z;
    v->SetThrottle(1);
    b.Run(8);
    const float z1 = v->transform().position().z;
    v->SetThrottle(0);
    v->SetBrake(1);
    b.Run(8);
    EXPECT_LT(v->speedKmh(), 0.5f);
    return {z1 - z0, v->transform().position().z - z1};
}

TEST(RosterDrive, TheChosenTrucksRatingsChangeHowItPullsAndStops) {
    // Hauler 7/7/7; Tanker King quicker (speed and acceleration 9); Heavy Tipper slower off the
    // line (6) and the best brakes (9).
    const TruckDrive hauler = MeasureTruck(0), tanker = MeasureTruck(1), tipper = MeasureTruck(2);
    EXPECT_GT(tanker.pulled, hauler.pulled * 1.1f);
    EXPECT_LT(tipper.pulled, hauler.pulled * 0.95f);
    // Stopping distance per square of the speed reached: the tipper's brakes bite hardest.
    auto perSquare = [](const TruckDrive& d) { return d.stopped / (d.pulled * d.pulled); };
    EXPECT_LT(perSquare(tipper), perSquare(hauler) * 0.9f);
}

TEST(RosterDrive, TheRigSwappedInIsTheChosenTruckLadenInItsLooks) {
    engine::Runtime rosterRt{contenttest::ShippedAssets()};
    const content::ShopData shop = content::LoadShopData(rosterRt);
    ASSERT_GE(shop.trucks.size(), 3u);
    // Chrome Wheels owned and in use; Red Paint chosen but not bought: the factory paint stays.
    StraightRun b(2, {{"Product3", 1}, {"TruckWheelsInUse", 3}, {"TruckPaintInUse", 2}});
    auto* rig = b.rt.FindAny("Rig_Job0");
    ASSERT_NE(rig, nullptr);
    kits::VehicleController expected;
    content::TuneTruck(shop.trucks[2], expected, true);
    auto* rigDrive = rig->GetComponent<kits::VehicleController>();
    EXPECT_FLOAT_EQ(rigDrive->maxForwardSpeed, expected.maxForwardSpeed);
    EXPECT_FLOAT_EQ(rigDrive->acceleration, expected.acceleration);
    for (auto* o : {rig, b.rt.FindAny("Truck2")}) {
        auto* look = o->GetComponent<engine::Look>();
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->model, shop.trucks[2].model);
        EXPECT_FLOAT_EQ(look->paint.b, shop.trucks[2].paint.b);
        EXPECT_TRUE(look->chromeWheels);
    }
    // The Air Horn is owned from the start and in use unless the player chose otherwise.
    EXPECT_EQ(b.rt.FindAny("Horn")->GetComponent<engine::AudioSource>()->clip->name, "air-horn");
}

TEST(RosterDrive, OwnedRedPaintIsWornAndTheStandardHornCanBeChosenBack) {
    StraightRun b(0, {{"Product2", 1}, {"TruckPaintInUse", 2}, {"TruckHornInUse", 7}});
    for (const char* name : {"Truck0", "Rig_Job1"}) {
        auto* look = b.rt.FindAny(name)->GetComponent<engine::Look>();
        EXPECT_GT(look->paint.r, 0.8f) << name;
        EXPECT_LT(look->paint.g, 0.2f) << name;
        EXPECT_FALSE(look->chromeWheels) << name;
    }
    EXPECT_EQ(b.rt.FindAny("Horn")->GetComponent<engine::AudioSource>()->clip->name, "horn");
}

}  // namespace
