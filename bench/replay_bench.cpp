// Mission replays, two figures:
// - the file of two minutes of play: level 5's job mission as its runner script plays it (scaled
//   to two minutes of game time), and two minutes played as the window plays (frames of uneven
//   length, keys going down and up every few seconds, the mouse moving now and then), each
//   against 20 KB; a restless player's file is printed beside them;
// - the speed of watching: the level 5 recording replayed headless, in game seconds per second
//   of the machine's time, against 1000 times real time.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "app/Replays.h"
#include "app/Runner.h"
#include "content/Scenes.h"
#include "engine/ReplayFile.h"
#include "engine/Runtime.h"
#include "engine/SafeFile.h"
#include "game/gameplay/replays/MissionReplays.h"
#include "game/gameplay/replays/ReplayLibrary.h"

namespace {

namespace fs = std::filesystem;

constexpr double kTwoMinutes = 120;
constexpr double kSizeTarget = 20 * 1024;
constexpr double kSpeedTarget = 1000;

bool Target(const char* name, double ratio, double limit) {
    const bool ok = ratio <= limit;
    std::printf("%s ratio=%.4g target=%g %s\n", name, ratio, limit, ok ? "ok" : "FAIL");
    return ok;
}

fs::path FreshFolder(const std::string& name) {
    fs::path p = fs::temp_directory_path() /
                 ("haulroad-replay-bench-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

std::string ScriptsDir() {
    return (fs::path(HAULROAD_ASSETS_DIR) / ".." / ".." / "tests" / "scripts")
        .lexically_normal()
        .string();
}

// The level 5 mission through its runner script; the kept replay's path.
std::string RecordScript(const fs::path& data) {
    engine::Runtime rt(engine::RuntimeOptions{
        .dataFolder = data.string(), .assetsRoot = HAULROAD_ASSETS_DIR, .seed = 1});
    std::ostringstream out, err;
    app::Runner runner(rt, 60, out, err);
    content::RegisterContent(rt);
    rt.scenes().LoadNow(content::FirstSceneName());
    const int code = runner.RunFile(ScriptsDir() + "/levels/level5.hr");
    runner.Finish();
    if (code != 0) std::fprintf(stderr, "replay_bench: level5.hr: %s\n", err.str().c_str());
    return rt.State<game::MissionReplays>().lastSaved();
}

// Two minutes as a player in the window plays them, then the mission's ending. A display at 60 Hz
// with vertical sync gives frames of 16.667 ms give or take `jitterMicros`; the player holds a
// key for 1.5 s of every 2.5 s and moves the mouse (to pixel centres, as the window reports it)
// for `mouseShare` of the time, in spells of a second.
std::string RecordWindowPlay(const fs::path& data, int jitterMicros, double mouseShare) {
    engine::Runtime rt(engine::RuntimeOptions{
        .dataFolder = data.string(), .assetsRoot = HAULROAD_ASSETS_DIR, .seed = 1});
    content::RegisterContent(rt);
    rt.prefs().SetInt("SelectedState", 1);
    rt.scenes().LoadNow(content::FirstSceneName());
    rt.scenes().LoadNow("GamePlay");
    std::mt19937 jitter(5);
    const char* keys[] = {"up", "left", "right", "down", "space"};
    const int mouseSpell = 60, mouseEvery = static_cast<int>(mouseSpell / mouseShare);
    double played = 0;
    for (int frame = 0; played < kTwoMinutes; ++frame) {
        if (frame % 150 == 0) rt.input().KeyDown(keys[(frame / 150) % 5]);
        if (frame % 150 == 90) rt.input().KeyUp(keys[(frame / 150) % 5]);
        if (frame % mouseEvery < mouseSpell)
            rt.input().MoveMouse({static_cast<float>(jitter() % 1280) + 0.5f,
                                  static_cast<float>(jitter() % 720) + 0.5f});
        const int spread = 2 * jitterMicros + 1;
        const float dt = engine::FrameTimeFromMicros(
            16667 - jitterMicros + static_cast<int>(jitter() % static_cast<unsigned>(spread)));
        rt.Step(dt);
        played += dt;
    }
    if (auto* c = rt.FindComponentByTypeName("GamePlayController"))
        c->CallOperation("ShowGameComplete", {});
    return rt.State<game::MissionReplays>().lastSaved();
}

}  // namespace

int main() {
    bool ok = true;
    const fs::path scriptData = FreshFolder("script"), windowData = FreshFolder("window"),
                   busyData = FreshFolder("busy");
    const std::string scripted = RecordScript(scriptData);
    const std::string window = RecordWindowPlay(windowData, 150, 0.1);
    // A restless player on an unsteady machine: the mouse always moving, frames 2 ms uneven.
    const std::string busy = RecordWindowPlay(busyData, 2000, 1.0);
    engine::Replay replay;
    std::string message;
    if (scripted.empty() || window.empty() ||
        !game::LoadReplay(scripted, engine::Application().version, replay, message)) {
        std::fprintf(stderr, "replay_bench: no replay was kept %s\n", message.c_str());
        std::printf("replay_file_2min ratio=-1 target=0 FAIL\n");
        return 1;
    }
    const double scriptBytes = static_cast<double>(fs::file_size(scripted));
    const double windowBytes = static_cast<double>(fs::file_size(window));
    const double perTwoMinutes = scriptBytes * kTwoMinutes / replay.figures.gameSeconds;
    const double busyBytes = busy.empty() ? -1 : static_cast<double>(fs::file_size(busy));
    std::printf(
        "replay files: level 5 script %.0f bytes for %.1f s of game time (%.0f for two "
        "minutes); two minutes in the window %.0f bytes, with the mouse always moving "
        "and frames 2 ms uneven %.0f bytes\n",
        scriptBytes, replay.figures.gameSeconds, perTwoMinutes, windowBytes, busyBytes);
    ok &= Target("replay_file_2min_script", perTwoMinutes / kSizeTarget, 1);
    ok &= Target("replay_file_2min_window", windowBytes / kSizeTarget, 1);

    double realSeconds = 0;
    for (const auto& f : replay.frames) realSeconds += f.dt;
    const auto start = std::chrono::steady_clock::now();
    bool same = false;
    {
        app::ReplayWatch watch(replay, std::nullopt);
        if (watch.Begin()) {
            while (!watch.done()) watch.StepFrame();
            same = watch.figures() && *watch.figures() == replay.figures;
        }
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double speed = realSeconds / wall;
    std::printf("replay of level 5: %.1f s of play in %.3f s, %.0f times real time, figures %s\n",
                realSeconds, wall, speed, same ? "the same" : "DIFFERENT");
    ok &= same;
    ok &= Target("replay_headless_speed", kSpeedTarget / speed, 1);
    fs::remove_all(scriptData);
    fs::remove_all(windowData);
    fs::remove_all(busyData);
    return ok ? 0 : 1;
}
