// The mission's supplies: the level's start fuel, the fuel carried over to the coupled rig, one
// out-of-fuel ending while the mission runs and none after its goal, and the Fuel Can and the
// Nitro Boost spent from the store's counts only when they do something.
#include <gtest/gtest.h>

#include "game/gameplay/supplies/RigSupplies.h"
#include "game/shell/KELDGameplaySettings.h"
#include "kits/vehicle/FuelTank.h"
#include "kits/vehicle/NitroBoost.h"
#include "tests/game/gameplay/MissionFixture.h"

namespace {

using missiontest::Mission;

struct Supplied {
    engine::Runtime rt;
    Mission m{rt};
    game::RigSupplies* supplies = nullptr;

    Supplied() {
        auto& products = game::KELDGameplaySettings::Instance().Products;
        products.clear();
        for (int id = 0; id < 2; ++id) {
            game::ProductInfo p;
            p.ProductId = id;
            p.Consumeable = true;
            products.push_back(p);
        }
        engine::Runtime::BuildScope build(rt);
        for (auto* v : {m.vehicles[0], m.trailerTrucks[0]}) {
            if (!v->GetComponent<kits::VehicleController>())
                v->AddComponent<kits::VehicleController>();
            v->AddComponent<kits::FuelTank>();
            v->AddComponent<kits::NitroBoost>();
        }
        supplies = rt.CreateObject("Supplies")->AddComponent<game::RigSupplies>();
        supplies->controller = m.gp;
        supplies->levelFuel = {{30, 100}, {200, 250}};
    }
    kits::FuelTank* rigTank() const { return m.trailerTrucks[0]->GetComponent<kits::FuelTank>(); }
};

TEST(RigSupplies, StartsWithTheLevelsFuelAndTheRigCarriesOnWithWhatIsLeft) {
    Supplied s;
    s.rt.prefs().SetInt("SelectedState", 1);
    s.m.Begin();
    ASSERT_NE(s.supplies->tank(), nullptr);
    EXPECT_FLOAT_EQ(s.supplies->fuel(), 200);
    EXPECT_FLOAT_EQ(s.supplies->tank()->capacity, 250);

    s.supplies->tank()->SetFuel(37);
    // A little driving first: the rig takes what is left now, not what was last set.
    s.m.vehicle()->SetSpeed(20);
    s.rt.Run(1, 60);
    const float left = s.supplies->fuel();
    ASSERT_LT(left, 36.9f);
    s.m.gp->SetPlayerVehicle(s.m.trailerTrucks[0]);
    EXPECT_EQ(s.supplies->tank(), s.rigTank());
    EXPECT_FLOAT_EQ(s.rigTank()->fuel(), left);
    EXPECT_FLOAT_EQ(s.rigTank()->capacity, 250);
}

TEST(RigSupplies, ADryTankEndsTheMissionOnceAndNotAfterItsGoal) {
    {
        Supplied s;
        s.m.Begin();
        s.supplies->tank()->SetFuel(0);
        s.rt.Step(1.0f / 60);
        EXPECT_TRUE(s.m.outOfFuel->activeSelf());
        EXPECT_FLOAT_EQ(s.rt.time().timeScale, 0.000001f);
        EXPECT_EQ(s.m.log->Count("The tank ran dry"), 1);
    }
    {
        Supplied s;
        s.m.Begin();
        s.m.gp->ShowGameComplete();
        s.supplies->tank()->SetFuel(0);
        s.rt.Step(1.0f / 60);
        EXPECT_FALSE(s.m.outOfFuel->activeSelf());
        EXPECT_EQ(s.m.log->Count("The tank ran dry"), 0);
    }
}

TEST(RigSupplies, ItemsAreSpentOnlyWhenTheyDoSomething) {
    Supplied s;
    s.rt.prefs().SetInt("Product0", 1);
    s.rt.prefs().SetInt("Product1", 2);
    s.m.Begin();
    EXPECT_EQ(s.supplies->fuelCanCount(), 2);
    EXPECT_EQ(s.supplies->nitroCount(), 1);

    // A can on a full tank pours nothing and is kept.
    s.supplies->tank()->SetFuel(100);
    EXPECT_FALSE(s.supplies->UseFuelCan());
    EXPECT_EQ(s.rt.prefs().GetInt("Product1"), 2);
    s.supplies->tank()->SetFuel(10);
    EXPECT_TRUE(s.supplies->UseFuelCan());
    EXPECT_FLOAT_EQ(s.supplies->fuel(), 50);
    EXPECT_EQ(s.rt.prefs().GetInt("Product1"), 1);
    EXPECT_EQ(s.supplies->fuelCanCount(), 1);

    EXPECT_TRUE(s.supplies->UseNitro());
    EXPECT_TRUE(s.supplies->nitro()->burning());
    EXPECT_EQ(s.rt.prefs().GetInt("Product0"), 0);
    // None left: nothing fires, nothing goes below zero.
    s.rt.Run(5, 60);
    EXPECT_FALSE(s.supplies->UseNitro());
    EXPECT_FALSE(s.supplies->nitro()->burning());
    EXPECT_EQ(s.rt.prefs().GetInt("Product0"), 0);
}

}  // namespace
