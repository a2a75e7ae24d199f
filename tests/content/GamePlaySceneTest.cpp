// The gameplay scene built from the level files: each level keeps its own content, places the
// chosen truck at its start and wires every stop its mission needs.
#include <gtest/gtest.h>

#include <string>

#include "game/gameplay/ConnectorScript.h"
#include "game/gameplay/FuelFilling.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/ObjectController.h"
#include "game/gameplay/ObjectsHander.h"
#include "game/gameplay/ParkingHandler.h"
#include "game/gameplay/TrailerConnectorScript.h"
#include "game/gameplay/finalConnecter.h"
#include "tests/content/GamePlayFixture.h"

namespace {

using contenttest::GamePlayRun;

// Error lines the mission itself writes at that level (the countdown logs its start value).
bool Expected(const std::string& line) {
    return !line.empty() && line.find_first_not_of("0123456789.-") == std::string::npos;
}

TEST(GamePlayScene, EveryLevelBuildsKeepsOnlyItsContentAndStartsTheTruckAtItsStart) {
    for (int i = 0; i < content::kLevelCount; ++i) {
        SCOPED_TRACE("level " + std::to_string(i));
        GamePlayRun run(i, contenttest::ShippedAssets(), i % content::kTruckCount);
        for (int j = 0; j < content::kLevelCount; ++j)
            EXPECT_EQ(run.rt.FindAny("Level" + std::to_string(j)) != nullptr, i == j) << j;

        auto* player = run.rt.FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->name(), "Truck" + std::to_string(i % content::kTruckCount));
        auto* start = run.rt.FindPath("Level" + std::to_string(i) + "/StartPoint");
        ASSERT_NE(start, nullptr);
        EXPECT_LT(
            engine::Vec3::Distance(player->transform().position(), start->transform().position()),
            0.5f);

        auto* c = run.rt.FindObjectOfType<game::GamePlayController>();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->LevelNo, i);
        EXPECT_FALSE(c->MainObjectiveText->text.empty());
        EXPECT_TRUE(run.rt.FindPath("Level" + std::to_string(i) + "/Roads")->activeSelf());

        for (const auto& line : run.log->lines())
            if (line.level == engine::LogLevel::Error) {
                EXPECT_TRUE(Expected(line.text)) << line.text;
            }
    }
}

}  // namespace
