// The mission choice: the level picked is the level played, a locked level is refused before
// anything is stored, and a stored index outside the levels plays the first.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "game/progress/selection/MissionChoice.h"

namespace {

using game::MissionChoice;

TEST(MissionChoice, ChoosingAnOpenLevelStoresItUnderBothKeys) {
    engine::Runtime rt;
    // With only this key stored, levels 0 to 4 are open, so 4 is the highest level that can be
    // chosen.
    rt.prefs().SetInt("lockFrom", 4);
    auto& choice = MissionChoice::Instance();
    EXPECT_TRUE(choice.ChooseLevel(4));
    EXPECT_EQ(rt.prefs().GetInt("SelectedState"), 4);
    EXPECT_EQ(rt.prefs().GetInt("SelectedLevel"), 4);
    EXPECT_EQ(choice.Level(), 4);
}

TEST(MissionChoice, ALockedLevelOrAnIndexOutsideTheLevelsIsRefusedAndNothingIsStored) {
    // With lockFrom at 4, level 5 is the first locked one, 10 lies further past it and -1 is below
    // the first level.
    for (int level : {5, 10, -1}) {
        // Each level gets its own runtime and sink, so a key or log line left by one case cannot
        // decide the next.
        engine::Runtime rt;
        auto log = std::make_shared<engine::CaptureSink>();
        rt.log().AddSink(log);
        rt.prefs().SetInt("lockFrom", 4);
        EXPECT_FALSE(MissionChoice::Instance().ChooseLevel(level)) << level;
        EXPECT_FALSE(rt.prefs().HasKey("SelectedState")) << level;
        EXPECT_FALSE(rt.prefs().HasKey("SelectedLevel")) << level;
        EXPECT_TRUE(log->Contains("is locked")) << level;
    }
}

TEST(MissionChoice, AStoredLevelOutsideTheLevelsPlaysTheFirstWithAnErrorLine) {
    const struct {
        // The count is one past the last valid index: of 5 levels, 4 is kept while 5 falls back to
        // 0.
        int stored, count, expected;
    } cases[] = {{3, 10, 3}, {10, 10, 0}, {-2, 10, 0}, {5, 5, 0}, {4, 5, 4}};
    for (const auto& c : cases) {
        engine::Runtime rt;
        auto log = std::make_shared<engine::CaptureSink>();
        rt.log().AddSink(log);
        rt.prefs().SetInt("SelectedState", c.stored);
        EXPECT_EQ(MissionChoice::Instance().Level(c.count), c.expected) << c.stored;
        // The error line must appear exactly when the stored index was replaced, so valid indices
        // have to stay silent.
        EXPECT_EQ(log->Contains("names no level"), c.expected != c.stored) << c.stored;
    }
}

TEST(MissionChoice, TheMissionsOwnNextSkipsTheLockCheck) {
    engine::Runtime rt;
    // No unlock is stored here, so the same index given to ChooseLevel would be refused.
    MissionChoice::Instance().ChooseUnlockedLevel(7);
    EXPECT_EQ(rt.prefs().GetInt("SelectedLevel"), 7);
    EXPECT_EQ(MissionChoice::Instance().Level(), 7);
}

TEST(MissionChoice, TruckAndRoadAreStoredWhereTheGarageAndTheRoadsReadThem) {
    engine::Runtime rt;
    auto& choice = MissionChoice::Instance();
    choice.ChooseTruck(2);
    choice.ChooseRoad(1);
    // The raw keys are read as well as the getters, because a setter and getter that agreed on a
    // wrong key would still pass.
    EXPECT_EQ(rt.prefs().GetInt("SelectedBus"), 2);
    EXPECT_EQ(rt.prefs().GetInt("SelectedEnv"), 1);
    EXPECT_EQ(choice.Truck(), 2);
    EXPECT_EQ(choice.Road(), 1);
}

}  // namespace
