// Every shipped level's runner script, played in this process: the rigs the autopilot drives keep
// their trailers clear of buildings and walls, and the same script drives the same positions bit
// for bit on a second run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "game/progress/store/GameIds.h"
#include "kits/vehicle/Trailer.h"

namespace {

// The scripts sit beside the assets in the source tree.
std::string ScriptsDir() {
    return (std::filesystem::path(HAULROAD_ASSETS_DIR) / ".." / ".." / "tests" / "scripts")
        .lexically_normal()
        .string();
}

struct Played {
    int code = -1;
    std::string err;
    double gameSeconds = 0;
    double missionSeconds = 0;  // from the truck's first frame to the slowed time of the ending
    std::vector<std::string> trailerTouches;  // the log lines of them
    std::vector<float> trace;                 // every frame: the driven truck's and trailer's pose
};

void Pose(std::vector<float>& trace, const engine::GameObject& o) {
    const engine::Vec3 p = o.transform().position();
    const engine::Vec3 f = o.transform().forward();
    trace.insert(trace.end(), {p.x, p.z, f.x, f.z});
}

Played Play(const std::string& script) {
    static int runs = 0;
    const auto data =
        std::filesystem::temp_directory_path() /
        ("haulroad-levels-" + std::to_string(getpid()) + "-" + std::to_string(++runs));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    Played out;
    {
        engine::Runtime rt(engine::RuntimeOptions{
            .dataFolder = data.string(), .assetsRoot = HAULROAD_ASSETS_DIR, .seed = 1});
        auto log = std::make_shared<engine::CaptureSink>();
        rt.log().AddSink(log);
        std::ostringstream sout, serr;
        app::Runner runner(rt, 60, sout, serr);
        content::RegisterContent(rt);
        rt.scenes().LoadNow(content::FirstSceneName());
        double started = -1;
        runner.afterFrame = [&] {
            engine::GameObject* truck = runner.Player();
            if (!truck) return;
            if (started < 0) started = rt.time().time;
            if (out.missionSeconds == 0 && rt.time().timeScale < 1)
                out.missionSeconds = rt.time().time - started;
            Pose(out.trace, *truck);
            if (auto* trailer = truck->GetComponentInChildren<kits::Trailer>())
                Pose(out.trace, trailer->gameObject());
        };
        out.code = runner.RunFile(ScriptsDir() + "/" + script);
        runner.afterFrame = nullptr;
        runner.Finish();
        out.err = serr.str();
        out.gameSeconds = rt.time().time;
        for (const auto& line : log->lines())
            if (line.text.starts_with("Trailer of ")) out.trailerTouches.push_back(line.text);
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return out;
}

TEST(LevelScripts, EveryLevelFinishesWithItsTrailerClearOfEverything) {
    for (int level = 0; level < game::kLevelCount; ++level) {
        const std::string script = "levels/level" + std::to_string(level) + ".hr";
        SCOPED_TRACE(script);
        const Played p = Play(script);
        EXPECT_EQ(p.code, 0) << p.err;
        EXPECT_TRUE(p.trailerTouches.empty()) << ::testing::PrintToString(p.trailerTouches);
        // Each level's pace, for the record of the run.
        ::testing::Test::RecordProperty("level" + std::to_string(level) + "_game_seconds",
                                        std::to_string(p.gameSeconds));
        ::testing::Test::RecordProperty("level" + std::to_string(level) + "_mission_seconds",
                                        std::to_string(p.missionSeconds));
    }
}

TEST(LevelScripts, TheSameScriptDrivesTheSamePositionsBitForBit) {
    // The reverse bay's level: a coupling, a hitched trailer, a reversing manoeuvre.
    const Played first = Play("levels/level2.hr");
    const Played second = Play("levels/level2.hr");
    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_EQ(second.code, 0) << second.err;
    ASSERT_GT(first.trace.size(), 1000u);
    EXPECT_EQ(first.gameSeconds, second.gameSeconds);
    ASSERT_EQ(first.trace.size(), second.trace.size());
    size_t differ = 0;
    for (size_t i = 0; i < first.trace.size(); ++i)
        if (std::memcmp(&first.trace[i], &second.trace[i], sizeof(float)) != 0) ++differ;
    EXPECT_EQ(differ, 0u);
}

}  // namespace
