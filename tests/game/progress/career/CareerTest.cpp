// The career over the preference store: what a run of missions adds up to, the best time kept
// only when beaten, figures that a damaged store cannot turn into nonsense, and a career that
// outlives the process.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/Runtime.h"
#include "game/progress/career/Career.h"

namespace {

using game::Career;

TEST(Career, MissionsAddUpAndOnlyAFasterRunIsANewBest) {
    engine::Runtime rt;
    rt.prefs().SetInt("TotalLevels", 30);
    int changes = 0;
    Career::Instance().OnChanged().AddListener([&] { ++changes; });
    auto& career = Career::Instance();

    struct Step {
        int level;
        float seconds;
        int coins;
        bool delivered;
        bool newBest;
        float best;  // the level's best afterwards
    } steps[] = {
        {4, 62.5f, 300, false, true, 62.5f},  // a first time is a best
        {4, 70.0f, 300, false, false, 62.5f},
        {4, 62.5f, 300, false, false, 62.5f},  // a tie does not beat it
        {4, 58.0f, 300, false, true, 58.0f},
        {0, 60.0f, 150, true, true, 60.0f},
        {0, std::nanf(""), 150, true, false, 60.0f},  // no time: counted, never a best
    };
    for (const Step& s : steps) {
        EXPECT_EQ(career.RecordMission(s.level, s.seconds, s.coins, s.delivered), s.newBest)
            << s.level << " " << s.seconds;
        EXPECT_EQ(career.Last().newBest, s.newBest);
        EXPECT_EQ(career.Last().level, s.level);
        EXPECT_FLOAT_EQ(career.BestTime(s.level), s.best);
    }
    EXPECT_EQ(changes, 6);
    rt.prefs().SetInt("Star4", 3);
    rt.prefs().SetInt("Star0", 2);
    const Career::Summary sum = career.Get();
    EXPECT_EQ(sum.levels, 30);
    EXPECT_EQ(sum.levelsDone, 2);
    EXPECT_EQ(sum.stars, 5);
    EXPECT_EQ(sum.deliveries, 2);
    EXPECT_EQ(sum.coinsEarned, 4 * 300 + 2 * 150);
    EXPECT_EQ(sum.bestTimes, 2);
    EXPECT_EQ(career.BestTime(7), 0);
}

TEST(Career, DistanceAddsUpAndBadFiguresAreNotKept) {
    engine::Runtime rt;
    auto& career = Career::Instance();
    for (float km : {0.5f, -3.0f, std::nanf(""), std::numeric_limits<float>::infinity(), 0.25f})
        career.AddDistance(km);
    EXPECT_FLOAT_EQ(career.Get().kilometres, 0.75f);

    // A hand-edited store: stars beyond three, negative counts, a broken best time.
    rt.prefs().SetInt("TotalLevels", 30);
    rt.prefs().SetInt("Star3", 99);
    rt.prefs().SetInt("CareerDeliveries", -4);
    rt.prefs().SetInt("CareerCoinsEarned", std::numeric_limits<int>::max());
    rt.prefs().SetFloat("CareerBestTime5", -1);
    rt.prefs().SetFloat("CareerKilometres", std::nanf(""));
    const Career::Summary sum = career.Get();
    EXPECT_EQ(sum.stars, 3);
    EXPECT_EQ(sum.deliveries, 0);
    EXPECT_EQ(sum.kilometres, 0);
    EXPECT_EQ(sum.bestTimes, 0);
    // Coins saturate instead of wrapping; a broken best is beaten by any real time.
    career.RecordMission(5, 40, 500, false);
    EXPECT_EQ(career.Get().coinsEarned, std::numeric_limits<int>::max());
    EXPECT_FLOAT_EQ(career.BestTime(5), 40);
}

TEST(Career, TheCareerOutlivesTheProcess) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("haulroad-career-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        engine::Runtime rt(engine::RuntimeOptions{.dataFolder = dir.string()});
        Career::Instance().RecordMission(2, 93.75f, 180, true);
        Career::Instance().AddDistance(1.5f);
        rt.Step(1.0f / 60);
    }
    {
        engine::Runtime rt(engine::RuntimeOptions{.dataFolder = dir.string()});
        const Career::Summary sum = Career::Instance().Get();
        EXPECT_EQ(sum.deliveries, 1);
        EXPECT_EQ(sum.coinsEarned, 180);
        EXPECT_FLOAT_EQ(sum.kilometres, 1.5f);
        EXPECT_FLOAT_EQ(Career::Instance().BestTime(2), 93.75f);
        // What is shown on the complete screen belongs to this run of the game only.
        EXPECT_EQ(Career::Instance().Last().level, -1);
    }
    std::filesystem::remove_all(dir);
}

TEST(Career, TimesReadAsMinutesSecondsAndTenths) {
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {{0, "0:00.0"},    {31.04f, "0:31.0"}, {59.96f, "1:00.0"},       {62.5f, "1:02.5"},
                 {600, "10:00.0"}, {-5, "0:00.0"},     {std::nanf(""), "0:00.0"}};
    for (const auto& c : cases) EXPECT_EQ(Career::FormatTime(c.seconds), c.shown) << c.seconds;
}

}  // namespace
