// Level progress: the mission's frontier and the level map's count, both rules beside each other,
// the best stars, and the change notification that screens follow.
#include <gtest/gtest.h>

#include <climits>

#include "engine/Runtime.h"
#include "game/progress/levels/LevelProgress.h"
#include "game/progress/store/GameIds.h"

namespace {

using game::LevelProgress;

TEST(LevelProgressFrontier, FinishingAtOrPastTheFrontierMovesItOnceNeverPastTheLastLevel) {
    constexpr int kUnset = -1;
    const struct {
        int total, level, lockFrom, expected;
    } cases[] = {
        {10, 4, 4, 5},
        {10, 2, 4, 4},
        {10, 9, 9, 9},
        {10, 8, 8, 9},
        {10, 0, 0, 1},
        {10, 6, 3, 4},
        {10, -1, 0, 0},
        // Before the settings stored a count the frontier runs over the levels the game has.
        {kUnset, 9, 9, 10},
        {kUnset, game::kLevelCount - 1, game::kLevelCount - 1, game::kLevelCount - 1},
    };
    for (const auto& c : cases) {
        engine::Runtime rt;
        if (c.total != kUnset) rt.prefs().SetInt("TotalLevels", c.total);
        rt.prefs().SetInt("lockFrom", c.lockFrom);
        EXPECT_EQ(LevelProgress::Instance().CompleteOnFrontier(c.level), c.expected)
            << c.total << ": " << c.level << "/" << c.lockFrom;
        EXPECT_EQ(rt.prefs().GetInt("lockFrom"), c.expected) << c.level << "/" << c.lockFrom;
    }
}

TEST(LevelProgressMap, FinishingTheNewestUnlockedLevelOpensTheNextOneNeverBeyondTheLast) {
    const struct {
        int unlocked, selected, total, expected;
    } cases[] = {
        {3, 2, 10, 4},    // the newest unlocked level
        {5, 2, 10, 5},    // an older level
        {10, 9, 10, 10},  // the last level
        {1, 0, 1, 1},     // a game of one level
        {2, 0, 10, 2},    // replaying the first level
        {1, 0, 0, 1},     // "TotalLevels" never stored: no level after this one is known
        {INT_MAX, INT_MAX - 1, INT_MAX, INT_MAX},
        {INT_MIN, INT_MAX, 10, INT_MIN},  // odd stored values change nothing and do not overflow
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelProgress::UnlockedAfterCompleting(c.unlocked, c.selected, c.total),
                  c.expected)
            << c.unlocked << " unlocked, level " << c.selected << " of " << c.total;
}

TEST(LevelProgressMap, AStoredZeroReadsAsOneAndOpeningTheMapStoresIt) {
    engine::Runtime rt;
    auto& progress = LevelProgress::Instance();
    EXPECT_EQ(progress.StoredUnlockedCount(), 0);
    EXPECT_EQ(progress.UnlockedCount(), 1);
    EXPECT_EQ(progress.TotalLevels(), 0);  // written at start from the settings, never guessed

    // Without "TotalLevels" nothing is known past the first level: no unlock.
    progress.CompleteOnLevelMap(0);
    EXPECT_FALSE(rt.prefs().HasKey("UnlockedLevelsCount"));

    progress.SetTotalLevels(10);
    progress.CompleteOnLevelMap(0);
    EXPECT_EQ(rt.prefs().GetInt("UnlockedLevelsCount"), 2);
    progress.OpenLevelMap();  // a count already stored is kept
    EXPECT_EQ(rt.prefs().GetInt("UnlockedLevelsCount"), 2);
}

TEST(LevelProgressUnlock, ALevelIsOpenOnEitherPathAndNothingOutsideTheLevelsIs) {
    engine::Runtime rt;
    rt.prefs().SetInt("lockFrom", 3);
    rt.prefs().SetInt("UnlockedLevelsCount", 6);
    auto& progress = LevelProgress::Instance();
    for (int level : {0, 3, 4, 5}) EXPECT_TRUE(progress.IsUnlocked(level)) << level;
    for (int level : {6, 9, 10, -1, INT_MIN}) EXPECT_FALSE(progress.IsUnlocked(level)) << level;

    rt.prefs().SetInt("UnlockedLevelsCount", 0);
    rt.prefs().SetInt("lockFrom", 0);
    EXPECT_TRUE(progress.IsUnlocked(0));  // the first level is always open
    EXPECT_FALSE(progress.IsUnlocked(1));
}

TEST(LevelProgressStars, TheBestRatingIsKeptAndAZeroRunStoresNothing) {
    engine::Runtime rt;
    auto& progress = LevelProgress::Instance();
    progress.RecordStars(4, 0);
    EXPECT_FALSE(rt.prefs().HasKey("Star4"));
    progress.RecordStars(4, 2);
    progress.RecordStars(4, 1);
    EXPECT_EQ(progress.Stars(4), 2);
    EXPECT_EQ(rt.prefs().GetInt("Star4"), 2);
    EXPECT_EQ(progress.Stars(5), 0);
}

TEST(LevelProgressEvents, EveryChangeIsAnnouncedOnceAndAWriteThatChangesNothingIsSilent) {
    engine::Runtime rt;
    auto& progress = LevelProgress::Instance();
    int changes = 0;
    progress.OnChanged().AddListener([&] { ++changes; });
    progress.SetTotalLevels(10);
    progress.SetTotalLevels(10);
    EXPECT_EQ(changes, 1);
    progress.CompleteOnFrontier(0);  // 0 -> 1
    progress.CompleteOnFrontier(0);  // below the frontier now
    EXPECT_EQ(changes, 2);
    progress.OpenLevelMap();
    progress.OpenLevelMap();
    EXPECT_EQ(changes, 3);
    progress.CompleteOnLevelMap(5);  // not the newest level
    progress.RecordStars(1, 3);
    progress.RecordStars(1, 2);
    EXPECT_EQ(changes, 4);
}

}  // namespace
