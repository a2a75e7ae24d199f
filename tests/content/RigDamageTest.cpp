// The drive counts: hard hits of the driven truck against anything solid cost the load's
// integrity points, the HUD shows what is left, the last point ends the run, and completion pays
// and stars by the share kept.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/damage/CargoReward.h"
#include "game/gameplay/damage/RigDamage.h"
#include "game/gameplay/damage/RigIntegrity.h"
#include "game/gameplay/zones/BarrierController.h"
#include "kits/vehicle/FollowCamera.h"
#include "kits/vehicle/Trailer.h"
#include "kits/vehicle/VehicleController.h"
#include "tests/content/GamePlayFixture.h"

namespace {

using contenttest::GamePlayRun;

// Level 1 with its boom held down: a solid bar across the road at z 150 to drive into.
struct AtTheBoom {
    GamePlayRun run{1};
    game::GamePlayController* controller = run.rt.FindObjectOfType<game::GamePlayController>();
    game::RigIntegrity* points = run.rt.FindObjectOfType<game::RigIntegrity>();
    game::RigDamage* damage = run.rt.FindObjectOfType<game::RigDamage>();
    kits::VehicleController* truck =
        run.rt.FindWithTag("Player")->GetComponent<kits::VehicleController>();

    AtTheBoom() {
        run.Find("Barrier1")->GetComponent<game::BarrierController>()->set_enabled(false);
    }
    // Rolls the truck into the boom at `kmh` from just short of it, and lets it settle.
    void HitAt(float kmh) {
        truck->transform().set_position({0, 0, 146});
        truck->transform().set_rotation(engine::Quat::Euler(0, 0, 0));
        truck->StopAtOnce();
        run.Run(0.1f);
        truck->SetSpeed(kmh / 3.6f);
        run.Run(1.5f);
        truck->StopAtOnce();
        run.Run(0.1f);
    }
    std::string Hud() const {
        return run.rt.Find("IntegrityText")->GetComponent<engine::Text>()->text;
    }
};

TEST(RigDamage, TheLevelFillsThePointsAndTheHudShowsThem) {
    AtTheBoom at;
    ASSERT_TRUE(at.controller && at.points && at.damage && at.truck);
    EXPECT_TRUE(at.controller->isCargoAuto);
    EXPECT_EQ(at.controller->maxtarget, 4);  // level 1's file
    EXPECT_EQ(at.controller->currenttarget, 4);
    EXPECT_EQ(at.Hud(), "4 / 4");
}

TEST(RigDamage, AHardHitCostsAPointAndShakesTheViewWhileACreepCostsNothing) {
    AtTheBoom at;
    ASSERT_TRUE(at.points && at.truck);
    struct Case {
        float kmh;
        int kept;
    } cases[] = {{7, 4}, {40, 3}, {9, 3}, {40, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kmh);
        const int bumps = at.truck->bumps();
        at.HitAt(c.kmh);
        EXPECT_GT(at.truck->bumps(), bumps);  // it did reach the boom
        EXPECT_EQ(at.points->kept(), c.kept);
    }
    EXPECT_EQ(at.Hud(), "2 / 4");
    EXPECT_EQ(at.damage->hits(), 2);
    EXPECT_TRUE(at.run.log->Contains("The rig took a hit at"));
}

TEST(RigDamage, OneCrashIsOneHitAndTheViewShakesForIt) {
    AtTheBoom at;
    auto* camera = at.run.rt.FindObjectOfType<kits::FollowCamera>();
    ASSERT_TRUE(camera && at.damage);
    // Two reports in the same moment (the rig's boxes meeting the bar together) are one hit.
    at.damage->Hit(12);
    EXPECT_TRUE(camera->shaking());
    at.damage->Hit(12);
    EXPECT_EQ(at.points->kept(), 3);
    at.run.Run(1);
    EXPECT_FALSE(camera->shaking());
    at.damage->Hit(12);
    EXPECT_EQ(at.points->kept(), 2);
}

TEST(RigDamage, LosingTheLastPointEndsInGameOverAndNothingMoreIsLost) {
    AtTheBoom at;
    ASSERT_TRUE(at.points);
    for (int i = 0; i < 4; ++i) {
        at.damage->Hit(12);
        at.run.Run(1);
    }
    EXPECT_EQ(at.points->kept(), 0);
    EXPECT_NE(at.run.Find("GameOverScreen"), nullptr);
    at.damage->Hit(12);
    EXPECT_EQ(at.controller->currenttarget, 0);
}

TEST(RigDamage, AHitOfTheTrailerIsTheRigsHit) {
    GamePlayRun run(0);
    auto* c = run.rt.FindObjectOfType<game::GamePlayController>();
    auto* points = run.rt.FindObjectOfType<game::RigIntegrity>();
    auto* rig = run.rt.FindAny("Rig_Job0");
    ASSERT_TRUE(c && points && rig);
    rig->SetActive(true);
    c->SetPlayerVehicle(rig);
    run.Run(0.1f);
    auto* trailer = rig->GetComponentInChildren<kits::Trailer>();
    ASSERT_NE(trailer, nullptr);
    engine::Collision hit;
    hit.relativeVelocity = {0, 0, 12};  // into a wall at 43 km/h, stopped dead
    const int before = points->kept();
    trailer->OnCollisionEnter(hit);
    EXPECT_EQ(points->kept(), before - 1);
}

TEST(RigDamage, NoPointIsLostBehindAPause) {
    AtTheBoom at;
    at.controller->PausedClick();
    at.damage->Hit(12);
    EXPECT_EQ(at.points->kept(), 4);
}

TEST(CargoReward, StarsAndCoinsFollowTheShareOfPointsKept) {
    struct Case {
        int kept, max;
        bool pays;
        int coins, stars, jobPay;  // job pay of a 250 job
    } cases[] = {
        {4, 4, true, 200, 3, 250}, {3, 4, true, 150, 2, 187}, {2, 4, true, 150, 2, 187},
        {1, 4, true, 100, 1, 125}, {0, 4, false, 0, 0, 0},    {5, 5, true, 200, 3, 250},
        {2, 5, true, 100, 1, 125}, {3, 0, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kept) + " of " + std::to_string(c.max));
        const auto r = game::CargoRewardFor(c.kept, c.max);
        ASSERT_EQ(r.has_value(), c.pays);
        if (!r) continue;
        EXPECT_EQ(r->coins, c.coins);
        EXPECT_EQ(r->stars, c.stars);
        EXPECT_EQ(game::ScaledJobPay(250, *r), c.jobPay);
    }
    EXPECT_EQ(game::ScaledJobPay(INT_MAX, {200, 3}), INT_MAX);
}

TEST(RigDamage, AJobDeliveredWithAPointLostPaysThreeQuartersOfItsPrice) {
    GamePlayRun run(0);
    auto* c = run.rt.FindObjectOfType<game::GamePlayController>();
    auto* points = run.rt.FindObjectOfType<game::RigIntegrity>();
    ASSERT_TRUE(c && points);
    points->LosePoint();
    c->coins = 200;  // the accepted job's price
    c->CollectJobPay();
    EXPECT_EQ(c->earnedCoinCount, 150);
    EXPECT_EQ(c->newStar, 2);
    EXPECT_EQ(run.rt.prefs().GetInt("BusTotalCoins"), 150);
    EXPECT_EQ(run.rt.prefs().GetInt("Star0"), 2);
}

}  // namespace
