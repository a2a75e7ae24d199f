// Every shipped level's runner script, played in this process: the rigs the autopilot drives keep
// their trailers clear of buildings and walls, the same script drives the same positions bit
// for bit on a second run, and the mission's recording replays to the same figures without
// changing a byte of the data folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/Replays.h"
#include "app/Runner.h"
#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "engine/SafeFile.h"
#include "game/gameplay/replays/ReplayLibrary.h"
#include "game/progress/store/GameIds.h"
#include "kits/traffic/TrafficDriver.h"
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
    std::vector<std::string> trafficTouches;  // the rig's bumps into traffic
    std::vector<std::string> rigBumps;        // the player's vehicle into anything
    std::vector<std::string> trafficBumps;    // an AI vehicle into anything
    int mostTraffic = 0;                      // AI vehicles on the roads at once
    std::vector<float> trace;                 // every frame: the driven truck's and trailer's pose
    // The mission's recording, watched again.
    size_t replays = 0;
    engine::ReplayFigures recorded;
    int watchCode = -1;
    std::string watchOut;
    bool folderUnchanged = false;
};

// Every file of the folder with its bytes.
std::map<std::string, std::string> FolderBytes(const std::filesystem::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        std::string error;
        if (e.is_regular_file())
            out[e.path().string()] =
                engine::ReadFileLimited(e.path().string(), error, {.maxBytes = 64 << 20})
                    .value_or("unreadable: " + error);
    }
    return out;
}

void Watch(const std::filesystem::path& data, Played& out) {
    const auto files = game::ListReplays(data.string());
    out.replays = files.size();
    if (files.empty()) return;
    engine::Replay replay;
    std::string message;
    if (!game::LoadReplay(files.back(), engine::Application().version, replay, message)) {
        out.watchOut = message;
        return;
    }
    out.recorded = replay.figures;
    const auto before = FolderBytes(data);
    std::ostringstream sout, serr;
    out.watchCode = app::WatchHeadless(std::move(replay), engine::LogLevel::Error, sout, serr);
    out.watchOut = sout.str() + serr.str();
    out.folderUnchanged = FolderBytes(data) == before;
}

void Pose(std::vector<float>& trace, const engine::GameObject& o) {
    const engine::Vec3 p = o.transform().position();
    const engine::Vec3 f = o.transform().forward();
    trace.insert(trace.end(), {p.x, p.z, f.x, f.z});
}

// With `traffic`, every AI vehicle's pose joins the trace each frame.
Played Play(const std::string& script, bool watch = false, bool traffic = false) {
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
            const auto drivers = rt.FindObjectsOfType<kits::traffic::TrafficDriver>();
            out.mostTraffic = std::max(out.mostTraffic, static_cast<int>(drivers.size()));
            if (traffic)
                for (auto* d : drivers) Pose(out.trace, d->gameObject());
        };
        out.code = runner.RunFile(ScriptsDir() + "/" + script);
        runner.afterFrame = nullptr;
        runner.Finish();
        out.err = serr.str();
        out.gameSeconds = rt.time().time;
        for (const auto& line : log->lines()) {
            const bool bump = line.text.find(" bumped into ") != std::string::npos;
            const bool byTraffic = line.text.starts_with("TrafficVehicle");
            if (line.text.starts_with("Trailer of ")) out.trailerTouches.push_back(line.text);
            // An AI vehicle's knock, even a scrape along a wall: none touches anything.
            if (bump && byTraffic) out.trafficBumps.push_back(line.text);
            if (bump && !byTraffic) out.rigBumps.push_back(line.text);
            if (bump && !byTraffic &&
                line.text.find(" bumped into TrafficVehicle") != std::string::npos)
                out.trafficTouches.push_back(line.text);
        }
    }
    if (watch) Watch(data, out);
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return out;
}

TEST(LevelScripts, EveryLevelFinishesAmongTrafficWithItsRigClearOfEverything) {
    // A first start's traffic is normal: every level is driven among it. The rig touches
    // nothing (no damage), and no AI vehicle runs into the scenery, the rig or another.
    for (int level = 0; level < game::kLevelCount; ++level) {
        const std::string script = "levels/level" + std::to_string(level) + ".hr";
        SCOPED_TRACE(script);
        const Played p = Play(script, true);
        EXPECT_EQ(p.code, 0) << p.err;
        EXPECT_TRUE(p.trailerTouches.empty()) << ::testing::PrintToString(p.trailerTouches);
        EXPECT_GT(p.mostTraffic, 0);
        EXPECT_TRUE(p.rigBumps.empty()) << ::testing::PrintToString(p.rigBumps);
        EXPECT_TRUE(p.trafficBumps.empty()) << ::testing::PrintToString(p.trafficBumps);
        // One mission, one recording; watched, it ends where the run ended.
        EXPECT_EQ(p.replays, 1u);
        EXPECT_EQ(p.recorded.outcome, "complete");
        EXPECT_EQ(p.recorded.stars, 3);
        EXPECT_GT(p.recorded.coins, 0);
        EXPECT_EQ(p.watchCode, 0) << p.watchOut;
        EXPECT_TRUE(p.folderUnchanged);
        // Each level's pace, for the record of the run.
        ::testing::Test::RecordProperty("level" + std::to_string(level) + "_game_seconds",
                                        std::to_string(p.gameSeconds));
        ::testing::Test::RecordProperty("level" + std::to_string(level) + "_mission_seconds",
                                        std::to_string(p.missionSeconds));
    }
}

// Two plays of one script: both pass, each at least `minSamples` long, and every traced float
// is the same to the bit.
void ExpectSameRun(const Played& first, const Played& second, size_t minSamples) {
    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_EQ(second.code, 0) << second.err;
    ASSERT_GT(first.trace.size(), minSamples);
    EXPECT_EQ(first.gameSeconds, second.gameSeconds);
    ASSERT_EQ(first.trace.size(), second.trace.size());
    size_t differ = 0;
    for (size_t i = 0; i < first.trace.size(); ++i)
        if (std::memcmp(&first.trace[i], &second.trace[i], sizeof(float)) != 0) ++differ;
    EXPECT_EQ(differ, 0u);
}

TEST(LevelScripts, TheSameScriptDrivesTheSamePositionsBitForBit) {
    // The reverse bay's level: a coupling, a hitched trailer, a reversing manoeuvre.
    ExpectSameRun(Play("levels/level2.hr"), Play("levels/level2.hr"), 1000);
}

TEST(LevelScripts, AMissionAmongTrafficDrivesEveryVehicleTheSameBitForBit) {
    // The first haul with traffic on normal: spawns, routes, give-ways and the autopilot's
    // yielding all come from the run's seed.
    ExpectSameRun(Play("traffic/job_among_traffic.hr", false, true),
                  Play("traffic/job_among_traffic.hr", false, true), 10000);
}

TEST(LevelScripts, LevelsOfEveryKindFinishAmongLightTrafficWithoutTouchingIt) {
    // A job with a reverse bay, a job, checkpoint chains by day and by night, a port and a
    // country level: the level's own script, with traffic turned to light first.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("haulroad-traffic-levels-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (int level : {2, 5, 7, 9, 13, 21}) {
        const std::string name = "level" + std::to_string(level) + ".hr";
        SCOPED_TRACE(name);
        std::ifstream in(ScriptsDir() + "/levels/" + name);
        std::ostringstream script;
        script << "pref set int TrafficDensity 1\n" << in.rdbuf();
        const auto path = dir / name;
        std::ofstream(path) << script.str();
        // Played from outside the scripts folder: the path is made relative to it.
        const Played p = Play(std::filesystem::relative(path, ScriptsDir()).string());
        EXPECT_EQ(p.code, 0) << p.err;
        EXPECT_GT(p.mostTraffic, 0);
        EXPECT_TRUE(p.trafficTouches.empty()) << ::testing::PrintToString(p.trafficTouches);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
