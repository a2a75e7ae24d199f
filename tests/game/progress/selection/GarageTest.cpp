// The vehicle garage: ratings, lock state, buying with wallet coins, paging and choosing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Runtime.h"
#include "game/progress/garage/UnlockVehicle.h"
#include "game/progress/garage/VehicleLockController.h"
#include "game/progress/garage/VehicleSpecifications.h"
#include "game/progress/garage/VehiclesController.h"

namespace {

using engine::GameObject;
using engine::Runtime;

// kFleet fills these fields by position, and the five ratings are all floats, so reordering them
// would swap ratings without a compile error.
struct VehicleData {
    const char* name;
    int price;
    bool editorLocked;
    float speed, brakes, power, acceleration, nos;
};

// Five vehicles; 1 and 3 cost coins, 4 is free but authored locked.
const VehicleData kFleet[] = {
    {"Hauler", 0, false, 8.6f, 6, 9, 7.5f, 3.2f}, {"Tanker", 1500, true, 6, 7, 8, 5, 2},
    {"Flatbed", 0, false, 5, 5, 5, 5, 5},         {"Tipper", 3000, true, 7, 6, 9, 4, 1},
    {"Prototype", 0, true, 10, 10, 10, 10, 10},
};

// Handles to the objects the tests look at. The Brakes, Acceleration and Nos sliders are wired to
// the garage but not kept, as no test reads them.
struct Garage {
    engine::Ref<game::VehiclesController> garage;
    std::vector<engine::Ref<GameObject>> vehicles;
    engine::Ref<GameObject> lockIcon, carMenu, purchase, notEnough, next, prev;
    engine::Ref<engine::Text> price, name, total, nameGlobal, totalGlobal, drive;
    engine::Ref<engine::Slider> power, speed;
};

// Builds and wires everything before any frame runs, since the caller makes the first Step
// afterwards. Each part is assigned both to the controller and to the returned struct, so tests
// see the same objects the garage changes.
Garage BuildGarage(Runtime& rt) {
    Runtime::BuildScope scope(rt);
    Garage g;
    auto* c = rt.CreateObject("Garage")->AddComponent<game::VehiclesController>();
    int id = 0;
    for (const auto& d : kFleet) {
        auto* v = rt.CreateObject(d.name);
        auto* s = v->AddComponent<game::VehicleSpecifications>();
        s->Name = d.name;
        s->DriveTerrain = "4x2";
        s->Speed = d.speed;
        s->Brakes = d.brakes;
        s->Power = d.power;
        s->Acceleration = d.acceleration;
        s->Nos = d.nos;
        auto* l = v->AddComponent<game::VehicleLockController>();
        l->price = d.price;
        l->islocked = d.editorLocked;
        // The ids count from 0 in fleet order and join with the prefix to form the preference key,
        // so buying the Tanker sets "Vehicle1".
        l->id = id++;
        l->prefix = "Vehicle";
        g.vehicles.emplace_back(v);
    }
    c->Vehicles = g.vehicles;
    auto object = [&](const char* n) { return engine::Ref<GameObject>(rt.CreateObject(n)); };
    auto text = [&](const char* n) {
        return engine::Ref<engine::Text>(rt.CreateObject(n)->AddComponent<engine::Text>());
    };
    auto slider = [&](const char* n) {
        auto* s = rt.CreateObject(n)->AddComponent<engine::Slider>();
        // The ratings go up to 10, so the slider's range has to reach that for the easing test to
        // arrive at the full value.
        s->maxValue = 10;
        return engine::Ref<engine::Slider>(s);
    };
    c->LockIcon = g.lockIcon = object("LockIcon");
    c->CarMenu = g.carMenu = object("CarMenu");
    c->PurchaseButton = g.purchase = object("PurchaseButton");
    c->NotEnoughCoinsDialog = g.notEnough = object("NotEnoughCoins");
    // Starts hidden, so finding it active later proves that the garage opened it.
    g.notEnough->SetActive(false);
    c->NextBtn = g.next = object("Next");
    c->PrevBtn = g.prev = object("Prev");
    // Also hidden on purpose: a test checks that opening the garage turns it on.
    g.next->SetActive(false);
    c->VehiclePrice = g.price = text("Price");
    c->DriveTrain = g.drive = text("Drive");
    c->Name = g.name = text("Name");
    c->TotalPointsText = g.total = text("Total");
    c->NameGlobal = g.nameGlobal = text("NameGlobal");
    c->TotalPointsTextGlobal = g.totalGlobal = text("TotalGlobal");
    c->Power = g.power = slider("Power");
    c->Speed = g.speed = slider("Speed");
    c->Brakes = slider("Brakes");
    c->Acceleration = slider("Acceleration");
    c->Nos = slider("Nos");
    g.garage = c;
    return g;
}

// Gives -1 when no vehicle is active and -2 when several are, so comparing the result with an
// index also checks that all the others are hidden.
int ShownVehicle(const Garage& g) {
    int shown = -1;
    for (size_t i = 0; i < g.vehicles.size(); ++i)
        if (g.vehicles[i]->activeSelf()) {
            if (shown >= 0) return -2;  // more than one
            shown = static_cast<int>(i);
        }
    return shown;
}

struct GarageTest : ::testing::Test {
    Runtime rt;
    std::shared_ptr<engine::CaptureSink> cap = std::make_shared<engine::CaptureSink>();
    GarageTest() { rt.log().AddSink(cap); }
    // The garage is built only on this call, so a test can store preferences first and have them
    // read at start-up. The step of zero length lets start-up run without moving the sliders.
    Garage Open() {
        Garage g = BuildGarage(rt);
        rt.Step(0.0f);
        return g;
    }
};

TEST(VehicleSpecifications, TotalPointsIsTheTruncatedSum) {
    // 8.6 + 7.5 + 9 + 6 + 3.2 is 34.3 and is cut to 34. The cut goes toward zero, so -1.5 gives
    // -1; NaN gives 0, and a sum beyond the int range stops at the largest int.
    EXPECT_EQ(game::VehicleSpecifications::TotalPoints(8.6f, 7.5f, 9, 6, 3.2f), 34);
    EXPECT_EQ(game::VehicleSpecifications::TotalPoints(-1.5f, 0, 0, 0, 0), -1);
    EXPECT_EQ(game::VehicleSpecifications::TotalPoints(std::nanf(""), 1, 1, 1, 1), 0);
    EXPECT_EQ(game::VehicleSpecifications::TotalPoints(3e38f, 3e38f, 0, 0, 0), 2147483647);
}

TEST(VehicleLockController, LockStateFollowsTheKeyThenThePrice) {
    // A set key beats both price and authored lock. Without a key, a price above zero locks the
    // vehicle even if it was authored open.
    struct Row {
        bool keySet;
        int price;
        bool editorLocked;
        bool locked;
    };
    const Row rows[] = {
        {true, 500, true, false}, {false, 500, false, true},
        {false, 0, true, true},  // free vehicles keep their authored lock
        {false, 0, false, false}, {true, 0, true, false},
    };
    for (const Row& r : rows) {
        // A new runtime for each row, so a key stored by one row does not unlock the next.
        Runtime rt;
        if (r.keySet) rt.prefs().SetInt("Truck7", 1);
        Runtime::BuildScope scope(rt);
        auto* l = rt.CreateObject("V")->AddComponent<game::VehicleLockController>();
        l->prefix = "Truck";
        l->id = 7;
        l->price = r.price;
        l->islocked = r.editorLocked;
        // Despite the name, this call works out the lock state and can also lock: the second row
        // starts open and ends locked.
        l->Unlock();
        EXPECT_EQ(l->islocked, r.locked) << r.keySet << " " << r.price << " " << r.editorLocked;
    }
}

TEST_F(GarageTest, ShowsTheStoredVehicleWithItsTextsAndTotals) {
    rt.prefs().SetInt("SelectedVehicleNum", 2);
    Garage g = Open();
    EXPECT_EQ(ShownVehicle(g), 2);
    EXPECT_TRUE(g.next->activeSelf());
    EXPECT_EQ(g.name->text, "Flatbed");
    EXPECT_EQ(g.drive->text, "4x2");
    // The totals are checked only after a further frame, unlike the name and drive texts above.
    // Flatbed has five ratings of 5, hence 25.
    rt.Step(0.02f);
    EXPECT_EQ(g.total->text, "25");
    EXPECT_EQ(g.nameGlobal->text, "Flatbed");
    EXPECT_EQ(g.totalGlobal->text, "25");

    g.garage->NextVehicle();  // the global texts keep naming the stored choice
    rt.Step(0.02f);
    // The next vehicle is the Tipper, with 7 + 6 + 9 + 4 + 1 = 27, while the global name still
    // belongs to the stored vehicle 2.
    EXPECT_EQ(g.total->text, "27");
    EXPECT_EQ(g.nameGlobal->text, "Flatbed");
}

TEST_F(GarageTest, StoredChoiceOutsideTheGarageShowsVehicleZero) {
    // Five vehicles make 0 to 4 the valid range, so 9 falls back to 0 and leaves a log line. The
    // total of 34 checked below is the Hauler's.
    rt.prefs().SetInt("SelectedVehicleNum", 9);
    Garage g = Open();
    EXPECT_EQ(ShownVehicle(g), 0);
    EXPECT_EQ(g.garage->SelectedVehicle, 0);
    EXPECT_TRUE(cap->Contains("Stored SelectedVehicleNum 9 is outside"));
    rt.Step(0.02f);
    EXPECT_EQ(g.totalGlobal->text, "34");
}

TEST_F(GarageTest, PagingWrapsBothWaysAndSelectIgnoresStrangers) {
    Garage g = Open();
    g.garage->PreviousVehicle();
    EXPECT_EQ(ShownVehicle(g), 4);
    g.garage->NextVehicle();
    EXPECT_EQ(ShownVehicle(g), 0);
    g.garage->NextVehicle();
    EXPECT_EQ(ShownVehicle(g), 1);
    // These are the nearest indices outside the garage on either side. Unlike paging, selecting
    // neither wraps nor clamps: the shown vehicle stays.
    for (int bad : {5, -1}) {
        g.garage->SelectVehicle(bad);
        EXPECT_EQ(ShownVehicle(g), 1) << bad;
    }
    g.garage->SelectVehicle(3);
    EXPECT_EQ(ShownVehicle(g), 3);
    EXPECT_EQ(g.garage->GetSeletedVehicleSpecifications()->Name, "Tipper");
}

TEST_F(GarageTest, SlidersEaseTowardTheRatings) {
    rt.prefs().SetInt("SelectedVehicleNum", 4);  // every rating 10
    Garage g = Open();
    // Each frame of 0.05 closes a fifth of the remaining gap to 10: 0 + 2 = 2, 2 + 1.6 = 3.6, 3.6
    // + 1.28 = 4.88. At that rate a full second would give a factor of 4, so the share has to be
    // capped at 1.
    for (float expected : {2.0f, 3.6f, 4.88f}) {
        rt.Step(0.05f);
        EXPECT_NEAR(g.power->value(), expected, 1e-4f);
        EXPECT_NEAR(g.speed->value(), expected, 1e-4f);
    }
    rt.Step(1.0f);  // a long frame closes the gap, never overshoots
    EXPECT_FLOAT_EQ(g.power->value(), 10.0f);
}

TEST_F(GarageTest, BuyingWithExactCoinsUnlocksAndShowsTheMenu) {
    Garage g = Open();
    g.garage->NextVehicle();
    EXPECT_TRUE(g.lockIcon->activeSelf());
    EXPECT_FALSE(g.carMenu->activeSelf());
    EXPECT_TRUE(g.purchase->activeSelf());
    EXPECT_EQ(g.price->text, "1500");

    // One coin short of the price of 1500: the dialog opens, the balance stays and the vehicle
    // remains locked.
    rt.prefs().SetInt("TotalCoins", 1499);
    g.garage->SelectOrBuy();
    EXPECT_TRUE(g.notEnough->activeSelf());
    EXPECT_EQ(rt.prefs().GetInt("TotalCoins"), 1499);
    EXPECT_TRUE(g.lockIcon->activeSelf());
    g.garage->Ok_NotEnoughCoins();
    EXPECT_FALSE(g.notEnough->activeSelf());

    rt.prefs().SetInt("TotalCoins", 1500);
    g.garage->PurchaseVehicle();
    EXPECT_EQ(rt.prefs().GetInt("TotalCoins"), 0);
    EXPECT_EQ(rt.prefs().GetInt("Vehicle1"), 1);
    EXPECT_FALSE(g.lockIcon->activeSelf());
    EXPECT_TRUE(g.carMenu->activeSelf());
    EXPECT_FALSE(g.purchase->activeSelf());
    EXPECT_TRUE(cap->Contains("Vehicle Lock Controller ... Vehicle1"));
    // The lock controller has its own copy of the balance, which must follow the purchase and not
    // keep the old 1500.
    EXPECT_EQ(g.vehicles[1]->GetComponent<game::VehicleLockController>()->totalCoins, 0);

    rt.prefs().SetInt("TotalCoins", 4000);  // bought already: never charged again
    g.garage->PurchaseVehicle();
    // Calls the lock controller directly, so the protection against paying twice is shown to hold
    // without the garage in between.
    g.vehicles[1]->GetComponent<game::VehicleLockController>()->Purchase();
    EXPECT_EQ(rt.prefs().GetInt("TotalCoins"), 4000);
}

TEST_F(GarageTest, ChoosingStoresOnlyUnlockedVehiclesAndCancelReturns) {
    rt.prefs().SetInt("SelectedVehicleNum", 2);
    Garage g = Open();
    // Vehicle 3 costs 3000 and has no key stored, so it can be shown but not chosen: Next leaves
    // the stored 2, and Cancel goes back to it.
    g.garage->SelectVehicle(3);  // locked
    g.garage->NextBtnPressed();
    EXPECT_EQ(rt.prefs().GetInt("SelectedVehicleNum"), 2);
    g.garage->CancelBtnPressed();
    EXPECT_EQ(ShownVehicle(g), 2);

    g.garage->SelectVehicle(0);
    // The stored choice is still 2 here, so staying on 0 shows that Cancel returns only from a
    // locked vehicle. The press on Next that follows is what stores the 0.
    g.garage->CancelBtnPressed();  // unlocked: stays
    EXPECT_EQ(ShownVehicle(g), 0);
    g.garage->NextBtnPressed();
    EXPECT_EQ(rt.prefs().GetInt("SelectedVehicleNum"), 0);
}

TEST_F(GarageTest, UnlockByIdTakesEffectWhenTheVehicleShowsAgain) {
    Garage g = Open();
    auto* unlocker = rt.CreateObject("Reward")->AddComponent<game::UnlockVehicle>();
    // No coins are involved: the reward stores the vehicle's key directly, and the lock is read
    // from it when the vehicle is next enabled.
    unlocker->UnlockVehicleWithVehicleID(3);
    EXPECT_EQ(rt.prefs().GetInt("Vehicle3"), 1);
    g.garage->SelectVehicle(3);  // re-enabling the vehicle derives its lock again
    EXPECT_FALSE(g.vehicles[3]->GetComponent<game::VehicleLockController>()->islocked);
    g.garage->ShowVehicles();
    EXPECT_TRUE(g.carMenu->activeSelf());
}

}  // namespace
