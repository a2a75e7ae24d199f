// The gameplay scene built from the level files: each level keeps its own content, places the
// chosen truck at its start and wires every stop its mission needs.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/gameplay/zones/ConnectorScript.h"
#include "game/gameplay/zones/FuelFilling.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/markers/ObjectController.h"
#include "game/gameplay/markers/ObjectsHander.h"
#include "game/gameplay/zones/ParkingHandler.h"
#include "game/gameplay/zones/TrailerConnectorScript.h"
#include "game/gameplay/zones/finalConnecter.h"
#include "tests/content/GamePlayFixture.h"

namespace {

using contenttest::GamePlayRun;

// Error lines the mission itself writes at that level (the countdown logs its start value).
bool Expected(const std::string& line) {
    // Looks at the characters only: "-12.5" is accepted, while an empty line or one with any
    // letter in it is not.
    return !line.empty() && line.find_first_not_of("0123456789.-") == std::string::npos;
}

// The shipped roster has five trucks: each is driven on two of the levels.
TEST(GamePlayScene, EveryLevelBuildsKeepsOnlyItsContentAndStartsTheTruckAtItsStart) {
    // Each level gets a runtime of its own, so an object found below cannot be left over from the
    // level before.
    for (int i = 0; i < content::kLevelCount; ++i) {
        SCOPED_TRACE("level " + std::to_string(i));
        // The truck is the third parameter, so the default assets have to be spelled out. Level 7,
        // for example, is driven with truck 2. The constructor has already loaded the scene and
        // stepped one frame when it returns.
        GamePlayRun run(i, contenttest::ShippedAssets(), i % 5);
        // With i = 3 only Level3 may be found; each other level's name must give null.
        for (int j = 0; j < content::kLevelCount; ++j)
            EXPECT_EQ(run.rt.FindAny("Level" + std::to_string(j)) != nullptr, i == j) << j;

        auto* player = run.rt.FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        // The truck number went in as the SelectedBus preference, so the name shows that the
        // builder followed it.
        EXPECT_EQ(player->name(), "Truck" + std::to_string(i % 5));
        auto* start = run.rt.FindPath("Level" + std::to_string(i) + "/StartPoint");
        ASSERT_NE(start, nullptr);
        // One frame has been stepped since the truck was placed, so half a unit of distance is
        // allowed instead of asking for equal positions.
        EXPECT_LT(
            engine::Vec3::Distance(player->transform().position(), start->transform().position()),
            0.5f);

        auto* c = run.rt.FindObjectOfType<game::GamePlayController>();
        ASSERT_NE(c, nullptr);
        // The controller's level must match the SelectedState preference that the fixture wrote
        // before loading the scene.
        EXPECT_EQ(c->LevelNo, i);
        EXPECT_FALSE(c->MainObjectiveText->text.empty());
        EXPECT_TRUE(run.rt.FindPath("Level" + std::to_string(i) + "/Roads")->activeSelf());

        // The sink was attached before the scene was loaded, so errors logged during the build are
        // seen here as well as those of the first frame.
        for (const auto& line : run.log->lines())
            if (line.level == engine::LogLevel::Error) {
                EXPECT_TRUE(Expected(line.text)) << line.text;
            }
    }
}

// What each kind of mission needs to be finished is there and points at live objects: a job
// board with a trailer and per-job drop-offs and trucks, a bay or pump that ends the mission, a
// chain of checkpoints that ends at its last.
TEST(GamePlayScene, EveryLevelsStopsAreWiredToTheMission) {
    // This runtime serves only to read the level files. Each level is then played in its own
    // GamePlayRun, and the built scene is compared with the data read here.
    engine::Runtime files(contenttest::ShippedAssets());
    const auto levels = content::LoadLevels(files);
    for (const content::LevelData& level : levels) {
        SCOPED_TRACE(level.name);
        GamePlayRun run(level.index);
        auto* c = run.rt.FindObjectOfType<game::GamePlayController>();
        ASSERT_NE(c, nullptr);
        switch (level.kind) {
            case content::LevelKind::Job: {
                auto* pickup = run.rt.FindObjectOfType<game::ConnectorScript>();
                ASSERT_NE(pickup, nullptr);
                EXPECT_EQ(pickup->gPController.get(), c);
                // Must hold before the loop below, which uses one index for both the jobs of the
                // file and those on the board.
                ASSERT_EQ(pickup->availableJobs.size(), level.jobs.size());
                EXPECT_EQ(pickup->jobsRows.size(), level.jobs.size());
                EXPECT_TRUE(pickup->jobsScreen && pickup->jobAcceptButton && pickup->blackout);
                ASSERT_FALSE(pickup->trailers.empty());
                ASSERT_TRUE(pickup->trailers[0]);
                EXPECT_EQ(pickup->trailers[0]->tag(), "Trailer");
                ASSERT_TRUE(pickup->trailerConnector);
                // The hitch is reached through the pickup's own reference and not by a search of
                // the scene, so this also proves that the two are linked.
                auto* hitch =
                    pickup->trailerConnector->GetComponent<game::TrailerConnectorScript>();
                ASSERT_NE(hitch, nullptr);
                // Collects the truck of each job to show that no two jobs share one: three jobs
                // with a shared truck would leave two entries and fail the size check after the
                // loop.
                std::set<engine::GameObject*> rigs;
                // Index i ties everything about a job together: its row in the file, its truck
                // with trailer, its drop-off, map point, arrow and trailer position. Reordering
                // one of these lists alone would send a job to another job's stop.
                for (size_t i = 0; i < level.jobs.size(); ++i) {
                    SCOPED_TRACE("job " + std::to_string(i));
                    EXPECT_EQ(pickup->availableJobs[i].price, level.jobs[i].price);
                    EXPECT_TRUE(pickup->availableJobs[i].icon);
                    ASSERT_LT(i, hitch->trucksWithTrailer.size());
                    // Checked before the insert, since a null pointer would otherwise go into the
                    // set as if it were a truck.
                    ASSERT_TRUE(hitch->trucksWithTrailer[i]);
                    rigs.insert(hitch->trucksWithTrailer[i].get());
                    ASSERT_TRUE(hitch->finalConnecters[i]);
                    auto* drop = hitch->finalConnecters[i]->GetComponent<game::finalConnecter>();
                    ASSERT_NE(drop, nullptr);
                    EXPECT_TRUE(drop->MissionCompleteScreen && drop->gameCompleteCoins);
                    EXPECT_TRUE(hitch->finalMapMidPoints[i] && hitch->directionalArrows[i] &&
                                hitch->truckTrailerPosition[i]);
                }
                EXPECT_EQ(rigs.size(), level.jobs.size());
                EXPECT_FALSE(run.rt.FindGameObjectsWithTag("mapPoint").empty());
                break;
            }
            case content::LevelKind::Parking:
            case content::LevelKind::Fuel: {
                // A bay and a pump share this base, so the check after the branches serves both.
                // Each branch asserts that its stop was found before setting this, so it is not
                // null there.
                game::ParkingHold* hold = nullptr;
                if (level.kind == content::LevelKind::Parking) {
                    auto* bay = run.rt.FindObjectOfType<game::ParkingHandler>();
                    ASSERT_NE(bay, nullptr);
                    EXPECT_TRUE(bay->animation && bay->mainCam);
                    // The delay must come from the level file, so a change to the file's cutscene
                    // value reaches the stop.
                    EXPECT_FLOAT_EQ(bay->invokeTime, level.cutscene);
                    hold = bay;
                } else {
                    auto* pump = run.rt.FindObjectOfType<game::FuelFilling>();
                    ASSERT_NE(pump, nullptr);
                    EXPECT_TRUE(pump->animation && pump->mainCam);
                    EXPECT_EQ(pump->gPController.get(), c);
                    EXPECT_FLOAT_EQ(pump->invokeTime, level.cutscene);
                    hold = pump;
                }
                // The renderer must sit on the object that carries the stop's script; one on a
                // child would not satisfy this.
                EXPECT_NE(hold->gameObject().GetComponent<engine::MeshRenderer>(), nullptr);
                break;
            }
            case content::LevelKind::Checkpoints: {
                auto* chain = run.rt.FindObjectOfType<game::ObjectsHander>();
                ASSERT_NE(chain, nullptr);
                // An ASSERT because the loop below walks the chain by index. The child count after
                // it shows that the chain's object holds the checkpoints and nothing else.
                ASSERT_EQ(chain->Objects.size(), level.checkpoints.size());
                EXPECT_EQ(chain->transform().childCount(),
                          static_cast<int>(level.checkpoints.size()));
                for (size_t k = 0; k < chain->Objects.size(); ++k) {
                    ASSERT_TRUE(chain->Objects[k]);
                    auto* gate = chain->Objects[k]->GetComponent<game::ObjectController>();
                    ASSERT_NE(gate, nullptr);
                    // The gate refers to the controller's game object, not to the controller
                    // component, hence the address of gameObject().
                    EXPECT_EQ(gate->TruckGamePlayHandler.get(), &c->gameObject());
                    // With five checkpoints this is true for k = 4 only. The others must each name
                    // the next entry of the list, so following NextObject from the first visits
                    // them in list order.
                    const bool last = k + 1 == chain->Objects.size();
                    EXPECT_EQ(gate->isFinalObj, last);
                    if (!last) {
                        EXPECT_EQ(gate->NextObject.get(), chain->Objects[k + 1].get());
                    }
                    // Only the first one is on at the start.
                    EXPECT_EQ(chain->Objects[k]->activeSelf(), k == 0);
                }
                break;
            }
        }
    }
}

// Both boxes of a truck see a zone at once, and the checkpoints see the one they look for.
TEST(GamePlayScene, TrucksCarryTheColliderCheckpointsLookFor) {
    // Level 4 is used as a checkpoint level here, and the texts below expect it to have five of
    // them. Changing that level's file means changing this test.
    GamePlayRun run(4);
    auto* truck = run.rt.FindWithTag("Player");
    ASSERT_NE(truck, nullptr);
    auto* sensor = truck->transform().Find("CarCollider");
    ASSERT_NE(sensor, nullptr);
    // The tag has a space in it and the object's name does not; the two strings are not
    // interchangeable.
    EXPECT_EQ(sensor->gameObject().tag(), "Car Collider");
    // The chain counts its checkpoints one second in.
    run.Run(1.2f);
    // The 1.2 seconds come to 72 frames, enough to get past the one-second count. Before that the
    // total need not be on screen yet.
    EXPECT_EQ(run.Find("TargetText")->GetComponent<engine::Text>()->text, "0 / 5");
    auto* gate = run.Find("Checkpoint1");
    ASSERT_NE(gate, nullptr);
    // Puts the truck straight onto the gate instead of driving it there. The 0.1 seconds that
    // follow are 6 frames, in which the overlap has to be noticed.
    truck->transform().set_position(gate->transform().position());
    run.Run(0.1f);
    // Checkpoint2 starts switched off, as the wiring test requires of all but the first, so
    // finding it active shows that the first gate handed over to it.
    EXPECT_TRUE(run.Find("Checkpoint2") && run.Find("Checkpoint2")->activeSelf());
    EXPECT_EQ(run.Find("TargetText")->GetComponent<engine::Text>()->text, "1 / 5");
}

}  // namespace
