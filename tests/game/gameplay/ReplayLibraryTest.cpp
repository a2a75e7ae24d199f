// The data folder's replays: the newest 20 missions stay, and each level keeps its best run
// (most stars, then the shortest time) until a better one comes.
#include "game/gameplay/replays/ReplayLibrary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/Application.h"

namespace game {
namespace {

namespace fs = std::filesystem;

engine::Replay MadeRun(int level, const char* outcome, int stars, double seconds) {
    engine::Replay r;
    r.gameVersion = engine::Application().version;
    r.scene = "GamePlay";
    r.level = level;
    r.frames.assign(10, {1.0f / 60, {}});
    r.figures = {outcome, stars, stars * 100, 1, 2, seconds, 10};
    return r;
}

TEST(ReplayLibrary, KeepsTheNewestTwentyAndEachLevelsBestRun) {
    std::string pattern = (fs::temp_directory_path() / "haulroad-library-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string folder = pattern;
    // Level 2's runs in order, and which of them is its best once each is kept.
    const struct {
        const char* outcome;
        int stars;
        double seconds;
        int bestAfter;  // index into this table; -1: none yet
    } runs[] = {
        {"failed", 0, 30, -1},    // a failed run is never a best
        {"complete", 2, 90, 1},   // the first finish is
        {"complete", 2, 95, 1},   // as many stars, slower
        {"complete", 1, 40, 1},   // fewer stars, however fast
        {"complete", 2, 80, 4},   // as many stars, faster
        {"complete", 3, 120, 5},  // more stars
    };
    std::string error;
    for (size_t i = 0; i < std::size(runs); ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(
            KeepReplay(folder, MadeRun(2, runs[i].outcome, runs[i].stars, runs[i].seconds), error)
                .empty())
            << error;
        engine::Replay best;
        std::string message;
        const bool has =
            LoadReplay(BestReplayPath(folder, 2), engine::Application().version, best, message);
        ASSERT_EQ(has, runs[i].bestAfter >= 0) << message;
        if (has) EXPECT_EQ(best.figures.gameSeconds, runs[runs[i].bestAfter].seconds);
    }
    for (int i = 0; i < 20; ++i)
        ASSERT_FALSE(KeepReplay(folder, MadeRun(5, "complete", 1, i), error).empty());
    const auto kept = ListReplays(folder);
    ASSERT_EQ(kept.size(), 20u);
    // The oldest six went; numbering goes on from the newest.
    EXPECT_EQ(fs::path(kept.front()).filename(), "replay-000007.hrr");
    EXPECT_EQ(fs::path(kept.back()).filename(), "replay-000026.hrr");
    // Level 2's best outlives its numbered file.
    EXPECT_TRUE(fs::exists(BestReplayPath(folder, 2)));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace game
