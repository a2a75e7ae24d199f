// A mission played as the window plays it (frames of uneven length, keys, a minimise, a window
// resized, the autopilot at the wheel) replays bit for bit; a replay file that cannot be played
// says why and does nothing else.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/Replays.h"
#include "app/Runner.h"
#include "app/WindowReplay.h"
#include "app/RunnerCommands.h"
#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "engine/SafeFile.h"
#include "frontend/Capture.h"
#include "game/gameplay/replays/MissionReplays.h"
#include "game/gameplay/replays/ReplayLibrary.h"
#include "kits/adsdk/AdSdk.h"
#include "kits/vehicle/VehicleTags.h"

namespace {

namespace fs = std::filesystem;

// A fresh directory for one test, deleted with everything in it when the object goes out of scope.
// The tests declare it before the Runtime that uses it, so it is destroyed after that Runtime.
struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "haulroad-replay-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in this very buffer, so the path is taken
        // from it only afterwards. A failure aborts the process, as a constructor has no result to
        // report it with.
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of a destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Adds six floats for the current frame, or nothing while no truck exists. The game time is among
// them, so a clock that drifts shows even when the truck stands still.
void Pose(engine::Runtime& rt, std::vector<float>& trace) {
    engine::GameObject* truck = rt.FindWithTag(kits::kPlayerTag);
    if (!truck) return;
    const engine::Vec3 p = truck->transform().position();
    const engine::Vec3 f = truck->transform().forward();
    trace.insert(trace.end(), {p.x, p.y, p.z, f.x, f.z, static_cast<float>(rt.time().time)});
}

TEST(MissionReplay, AWindowRunOfUnevenFramesReplaysBitForBit) {
    TempFolder data;
    std::vector<float> played;
    std::string saved;
    engine::ReplayFigures ended;
    {
        engine::Runtime rt(engine::RuntimeOptions{
            .dataFolder = data.path.string(), .assetsRoot = HAULROAD_ASSETS_DIR, .seed = 3});
        // The same version is handed to LoadReplay below, which turns down a recording made by
        // another one.
        rt.app().version = app::GameVersion();
        content::RegisterContent(rt);
        rt.prefs().SetInt("SelectedState", 1);
        rt.prefs().SetInt("lockFrom", 1);
        rt.scenes().LoadNow(content::FirstSceneName());
        rt.scenes().LoadNow("GamePlay");
        // A fixed seed gives the same uneven frames on every run, so a failure can be repeated.
        std::mt19937 jitter(11);
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                // Steps run from 7000 to 46999 microseconds, about 143 down to 21 frames a second.
                // A draw of 123456, for example, leaves 3456 and makes a step of 10456.
                rt.Step(engine::FrameTimeFromMicros(7000 + static_cast<int>(jitter() % 40000)));
                Pose(rt, played);
            }
        };
        frames(20);
        rt.input().KeyDown("up");
        frames(45);
        rt.input().KeyUp("up");
        rt.input().KeyDown("left");
        // The stick's axis is set while the left key is still held, so both kinds of input overlap
        // within the recorded frames.
        rt.input().SetAnalogAxis("Vertical", 0.4f);
        frames(15);
        rt.input().KeyUp("left");
        rt.input().SetAnalogAxis("Vertical", 0);
        // The minimise and the return both happen between two steps: focus goes before the pause
        // and comes back before the resume, and no frame is played in between.
        rt.app().isFocused = false;
        rt.SetApplicationPause(true);
        rt.app().isFocused = true;
        rt.SetApplicationPause(false);
        rt.screen().width = 1024;
        rt.screen().height = 768;
        frames(5);
        engine::GameObject* bay = rt.FindAny("ParkingBay");
        ASSERT_NE(bay, nullptr);
        app::commands::AttachAutopilot(*rt.FindWithTag(kits::kPlayerTag), *bay);
        auto& missions = rt.State<game::MissionReplays>();
        // Each turn plays and traces one frame. The cap stops a truck that never arrives from
        // hanging the test: at a mean step of 27 ms it allows about 540 seconds of game time.
        for (int i = 0; i < 20000 && !missions.endedWith(); ++i) frames(1);
        ASSERT_TRUE(missions.endedWith());
        // Both results are copied out, because the state they are read from goes with the Runtime
        // at the end of this block.
        ended = *missions.endedWith();
        saved = missions.lastSaved();
    }
    ASSERT_EQ(ended.outcome, "complete");
    ASSERT_FALSE(saved.empty());

    engine::Replay replay;
    std::string message;
    ASSERT_TRUE(game::LoadReplay(saved, app::GameVersion(), replay, message)) << message;
    std::set<uint32_t> steps;
    // Steps are told apart by their exact bits. A recording that had rounded them to a fixed rate
    // would leave one entry here, not more than a hundred.
    for (const auto& f : replay.frames) steps.insert(std::bit_cast<uint32_t>(f.dt));
    EXPECT_GT(steps.size(), 100u);
    EXPECT_EQ(replay.figures, ended);

    std::vector<float> watched;
    {
        app::ReplayWatch watch(replay, std::nullopt);
        ASSERT_TRUE(watch.Begin());
        while (!watch.done()) {
            // A call to StepFrame need not advance the game by a frame. A pose is taken only when
            // the frame count moved, which matches the one pose for each step in the played trace.
            const size_t before = watch.rt().time().frameCount;
            watch.StepFrame();
            if (static_cast<size_t>(watch.rt().time().frameCount) != before)
                Pose(watch.rt(), watched);
        }
        ASSERT_TRUE(watch.figures());
        EXPECT_EQ(*watch.figures(), ended);
    }
    // The sizes must agree first, since memcmp reads the played length from both arrays. Comparing
    // bytes is stricter than comparing floats: 0.0 and -0.0 would count as different.
    ASSERT_EQ(watched.size(), played.size());
    EXPECT_EQ(std::memcmp(watched.data(), played.data(), played.size() * sizeof(float)), 0);

    // The command line's way, from the file.
    std::ostringstream out, err;
    EXPECT_EQ(app::RunReplayFile(saved, engine::LogLevel::Error, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("The replay ends in the recorded figures."), std::string::npos)
        << out.str();
}

TEST(MissionReplay, AFileThatCannotBePlayedSaysWhyAndDoesNothingElse) {
    TempFolder folder;
    engine::Replay r;
    r.gameVersion = app::GameVersion();
    r.scene = "GamePlay";
    // A hundred plain frames with no input make a recording that encodes properly, so each case
    // below fails for its own reason.
    r.frames.assign(100, {1.0f / 60, {}});
    const std::string good = engine::EncodeReplay(r);
    // Only the version changes between the two encodings, so nothing else can explain why the
    // older one is refused.
    r.gameVersion = "0.0.9";
    const std::string older = engine::EncodeReplay(r);
    // The `says` text is looked for anywhere in the error output, so it need not be the whole
    // message.
    const struct {
        const char* name;
        std::string bytes;
        std::string says;
    } cases[] = {
        {"text.hrr", "just some text, not a replay", "it is not a Haulroad replay"},
        {"cut.hrr", good.substr(0, good.size() - 7), "it is damaged"},
        {"older.hrr", older,
         "it was recorded by Haulroad 0.0.9, and this is Haulroad " + app::GameVersion()},
    };
    std::string error;
    for (const auto& c : cases)
        ASSERT_TRUE(engine::WriteFileAtomic((folder.path / c.name).string(), c.bytes, error));
    // A refusal means exit code 2, nothing on the normal output and the reason on the error
    // output.
    auto run = [&](const std::string& path, const std::string& says) {
        SCOPED_TRACE(path);
        std::ostringstream out, err;
        EXPECT_EQ(app::RunReplayFile(path, engine::LogLevel::Error, out, err), 2);
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find(says), std::string::npos) << err.str();
    };
    for (const auto& c : cases) run((folder.path / c.name).string(), c.says);
    // This file is never created, so it stays out of the count below.
    run((folder.path / "missing.hrr").string(), "cannot be read: no file");
    // Nothing was written beside them.
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder.path)) ++files;
    EXPECT_EQ(files, std::size(cases));
}

// An ad the recorded run showed mid-mission reaches the replay as it reached the run (shown,
// clicked, closed, at the same frames), while the replay itself asks the ad service for nothing.
TEST(MissionReplay, TheAdServiceTellsTheReplayWhatItToldTheRun) {
    TempFolder data;
    std::string saved;
    {
        engine::Runtime rt(engine::RuntimeOptions{
            .dataFolder = data.path.string(), .assetsRoot = HAULROAD_ASSETS_DIR, .seed = 1});
        std::ostringstream out, err;
        app::Runner runner(rt, 60, out, err);
        content::RegisterContent(rt);
        rt.scenes().LoadNow(content::FirstSceneName());
        // The pause at two seconds brings up the ad loaded on the first line. The script then
        // resumes and drives to the bay, and the last run gives the mission time to end and be
        // saved.
        ASSERT_EQ(runner.RunText("ads appopen load ok\n"
                                 "pref set int SelectedState 1\n"
                                 "scene GamePlay\n"
                                 "run 2\n"
                                 "click PauseButton\n"
                                 "run 1\n"
                                 "expect ad shown appopen\n"
                                 "run 1\n"
                                 "click PausedResumeButton\n"
                                 "drive-to ParkingBay\n"
                                 "run 8.5\n"),
                  0)
            << err.str();
        runner.Finish();
        saved = rt.State<game::MissionReplays>().lastSaved();
    }
    ASSERT_FALSE(saved.empty());
    engine::Replay replay;
    std::string message;
    ASSERT_TRUE(game::LoadReplay(saved, engine::Application().version, replay, message)) << message;
    EXPECT_FALSE(replay.inFrame.empty());
    app::ReplayWatch watch(replay, std::nullopt);
    auto log = std::make_shared<engine::CaptureSink>();
    // The sink is added before Begin so that it also catches what is logged while the replay
    // starts.
    watch.rt().log().AddSink(log);
    ASSERT_TRUE(watch.Begin());
    while (!watch.done()) watch.StepFrame();
    ASSERT_TRUE(watch.figures());
    EXPECT_EQ(*watch.figures(), replay.figures);
    std::vector<std::string> ads;
    for (const auto& line : log->lines())
        if (line.text == "AppOpen Displayed" || line.text == "AppOpen Dismissed")
            ads.push_back(line.text);
    // The whole list is compared, so an ad shown twice, never closed or closed before it was shown
    // fails too.
    EXPECT_EQ(ads, (std::vector<std::string>{"AppOpen Displayed", "AppOpen Dismissed"}));
    // With the log lines above present and these counters at zero, the ad's events came from the
    // recording and not from a request made by the replay.
    for (int f = 0; f < kits::kAdFormatCount; ++f) {
        const auto& slot = kits::AdSdk::Instance().Slot(static_cast<kits::AdFormat>(f));
        EXPECT_EQ(slot.loadRequests, 0) << f;
        EXPECT_EQ(slot.shows, 0) << f;
    }
}

// Only a mission played to its ending through its input keeps a replay: one left for the menu
// keeps none, and one a harness ended by a direct call says why it keeps none.
TEST(MissionReplay, OnlyAMissionPlayedToItsEndingKeepsAReplay) {
    TempFolder data;
    engine::Runtime rt(engine::RuntimeOptions{
        .dataFolder = data.path.string(), .assetsRoot = HAULROAD_ASSETS_DIR, .seed = 1});
    auto log = std::make_shared<engine::CaptureSink>();
    rt.log().AddSink(log);
    std::ostringstream out, err;
    app::Runner runner(rt, 60, out, err);
    content::RegisterContent(rt);
    rt.scenes().LoadNow(content::FirstSceneName());
    // The first mission is left for the menu and the second is ended by `call`. That command is
    // the seventh line of the script, which is the line number the message below must give.
    ASSERT_EQ(runner.RunText("pref set int SelectedState 1\n"
                             "scene GamePlay\n"
                             "run 1\n"
                             "scene MainMenu\n"
                             "scene GamePlay\n"
                             "run 1\n"
                             "call GamePlayController JeepGameCompleted\n"
                             "run 2\n"),
              0)
        << err.str();
    // Neither mission may leave a file, so the list has to be empty and not merely short.
    EXPECT_TRUE(game::ListReplays(data.path.string()).empty());
    bool said = false;
    for (const auto& line : log->lines())
        said |= line.text ==
                "This mission's replay is not kept: the runner's 'call' at line 7 changed the "
                "game outside its input";
    EXPECT_TRUE(said);
}

// Watched in a window (a software renderer here): the replay plays under the bar, which is drawn
// along the bottom, and Escape hands the window back.
TEST(MissionReplay, TheWindowPlaysAReplayUnderItsBar) {
    TempFolder data;
    std::string saved;
    {
        engine::Runtime rt(engine::RuntimeOptions{
            .dataFolder = data.path.string(), .assetsRoot = HAULROAD_ASSETS_DIR, .seed = 1});
        content::RegisterContent(rt);
        rt.prefs().SetInt("SelectedState", 1);
        rt.scenes().LoadNow(content::FirstSceneName());
        rt.scenes().LoadNow("GamePlay");
        rt.Step(1.0f / 60);
        ASSERT_TRUE(rt.FindWithTag(kits::kPlayerTag));
        app::commands::AttachAutopilot(*rt.FindWithTag(kits::kPlayerTag),
                                       *rt.FindAny("ParkingBay"));
        auto& missions = rt.State<game::MissionReplays>();
        // At 60 frames a second the cap is about 333 seconds of game time. If the mission has not
        // ended by then, the load below fails.
        for (int i = 0; i < 20000 && !missions.endedWith(); ++i) rt.Step(1.0f / 60);
        saved = missions.lastSaved();
    }
    engine::Replay replay;
    std::string message;
    ASSERT_TRUE(game::LoadReplay(saved, engine::Application().version, replay, message)) << message;

    // The video subsystem is not started: the software renderer draws into a surface in memory, so
    // the test needs no display.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER), 0) << SDL_GetError();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(renderer) << SDL_GetError();
    SDL_Event speed{};
    speed.type = SDL_KEYDOWN;
    speed.key.keysym.sym = SDLK_4;
    // The key is queued before the replay starts, so it is already waiting when the window's loop
    // first reads events.
    SDL_PushEvent(&speed);
    // WatchInWindow holds this thread until it returns, so Escape has to come from SDL's timer
    // thread. SDL_PushEvent may be called from there, and returning 0 makes the timer fire once.
    const SDL_TimerID timer = SDL_AddTimer(
        400,
        [](Uint32, void*) -> Uint32 {
            SDL_Event quit{};
            quit.type = SDL_KEYDOWN;
            quit.key.keysym.sym = SDLK_ESCAPE;
            SDL_PushEvent(&quit);
            return 0;
        },
        nullptr);
    EXPECT_TRUE(app::WatchInWindow(nullptr, renderer, replay));
    // This matters when the replay returns before the 400 ms are up: the timer must not push
    // Escape later.
    SDL_RemoveTimer(timer);
    // The bar's amber top edge runs along the bottom of the last frame drawn.
    Uint32 pixel = 0;
    // The bar is 56 pixels high, so it starts at row 720 - 56 = 664. Row 665, halfway across, lies
    // just inside its edge.
    const SDL_Rect spot{640, 720 - 56 + 1, 1, 1};
    // The final 4 is the row length in bytes, for a single pixel of four channels.
    ASSERT_EQ(SDL_RenderReadPixels(renderer, &spot, SDL_PIXELFORMAT_RGBA32, &pixel, 4), 0);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_PixelFormat* format = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
    SDL_GetRGBA(pixel, format, &r, &g, &b, &a);
    SDL_FreeFormat(format);
    // Amber is strong red, middling green and little blue. The bounds are loose so that small
    // changes of shade still pass.
    EXPECT_GT(r, 200);
    EXPECT_GT(g, 130);
    EXPECT_LT(b, 60);
    // HAULROAD_REPLAY_SHOT=FILE.png keeps the frame, to look at.
    if (const char* shot = std::getenv("HAULROAD_REPLAY_SHOT")) {
        std::string error;
        EXPECT_TRUE(frontend::SaveSurfacePng(target, shot, error)) << error;
    }
    // The renderer goes before the surface it draws into.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER);
    // SDL is shut down completely only when no other subsystem is still in use in this process.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace
