/*
 * Plays a recorded mission again in a second runtime and compares the figures it ends in with the
 * recorded ones. RunReplayFile and WatchRequestedReplay both load the file and hand the replay to
 * WatchHeadless; the first returns its exit code, the second turns that code into a log line in
 * the calling runtime. WatchHeadless builds a ReplayWatch, which owns the second runtime and the
 * player that feeds it. Begin must succeed before the first StepFrame, and the figures are read
 * once the frames have ended.
 */
#include "app/Replays.h"

#include <ostream>
#include <sstream>

#include "app/App.h"
#include "app/RunnerCommands.h"
#include "content/Scenes.h"
#include "game/gameplay/replays/MissionReplays.h"
#include "game/gameplay/replays/ReplayLibrary.h"
#include "kits/adsdk/AdSdk.h"
#include "kits/vehicle/VehicleTags.h"

namespace app {

std::string GameVersion() {
#ifdef HAULROAD_VERSION
    return HAULROAD_VERSION;
#else
    return "1.0";
#endif
}

// The parameter is moved into replay_ first, so the seed and version below are read from the
// member.
ReplayWatch::ReplayWatch(engine::Replay replay, std::optional<engine::LogLevel> console)
    : replay_(std::move(replay)) {
    // No data folder: the preference store stays in memory, and no file of the player's is
    // reachable from the watched run.
    rt_ = std::make_unique<engine::Runtime>(
        engine::RuntimeOptions{.dataFolder = {}, .assetsRoot = AssetsRoot(), .seed = replay_.seed});
    // The switch and the recorded version are set before RegisterContent, so content that looks at
    // them while registering finds them in place.
    rt_->app().watchingReplay = true;
    rt_->app().version = replay_.gameVersion;
    if (console) rt_->log().AddSink(std::make_shared<engine::ConsoleSink>(*console));
    content::RegisterContent(*rt_);
    player_ = std::make_unique<engine::ReplayPlayer>(*rt_, replay_);
    player_->On(std::string(commands::kDriveToEvent),
                [](engine::Runtime& rt, const std::string& path) {
                    // Both objects are looked up in the runtime being replayed, when the event
                    // comes up. If either is missing, the replay goes on after the warning.
                    engine::GameObject* vehicle = rt.FindWithTag(kits::kPlayerTag);
                    engine::GameObject* target = engine::FindByObjectPath(rt, path);
                    if (vehicle && target)
                        commands::AttachAutopilot(*vehicle, *target);
                    else
                        engine::LogWarning("The replay drives to " + path + ", which is not here");
                });
    // What the ad service told the game between frames (an ad closed by its own button).
    player_->OnEvent(
        std::string(kits::AdSdk::kReplayKind),
        [](engine::Runtime&, const engine::ReplayEvent& e) { kits::AdSdk::Instance().Replay(e); });
}

bool ReplayWatch::Begin() {
    // Called before the player begins, so the mission state knows the replay by the time the
    // lambda loads a scene.
    rt_->State<game::MissionReplays>().BeginWatching(replay_);
    // As the recorded run did: the start-up scene's lasting objects are there, then the mission.
    return player_->Begin([this] { rt_->scenes().LoadNow(content::FirstSceneName()); });
}

std::optional<engine::ReplayFigures> ReplayWatch::figures() const {
    return rt_->State<game::MissionReplays>().endedWith();
}

int WatchHeadless(engine::Replay replay, engine::LogLevel consoleLevel, std::ostream& out,
                  std::ostream& err) {
    ReplayWatch watch(std::move(replay), consoleLevel);
    // The parameter was moved from above, so the replay is read back from the watch.
    const engine::Replay& r = watch.replay();
    // The tail's inputs belong to no frame and are added to those of the frames: a tail of 1 and
    // frames holding 2, 0 and 1 make 4.
    size_t inputs = r.tail.size();
    for (const auto& f : r.frames) inputs += f.events.size();
    watch.rt().log().Debug("The replay holds " + std::to_string(r.frames.size()) + " frames, " +
                           std::to_string(inputs) + " inputs and " +
                           std::to_string(r.inFrame.size()) + " notifications inside frames");
    if (!watch.Begin()) {
        err << "haulroad: the replay cannot start" << std::endl;
        return kExitError;
    }
    while (!watch.done() && !watch.rt().app().quitRequested()) watch.StepFrame();
    // Empty when the frames ran out, or the game quit, before the mission ended.
    const auto seen = watch.figures();
    out << "Recorded: " << game::MissionReplays::FiguresLine(r.figures, r.level) << "\n";
    out << "Replayed: "
        << (seen ? game::MissionReplays::FiguresLine(*seen, r.level) : "the mission did not end")
        << "\n";
    // A mission that did not end counts as a difference, like any unequal figure.
    if (seen && *seen == r.figures) {
        out << "The replay ends in the recorded figures." << std::endl;
        return kExitOk;
    }
    out << "The replay does not end in the recorded figures." << std::endl;
    return kExitExpectationFailed;
}

void WatchRequestedReplay(engine::Runtime& rt, std::ostream& out) {
    auto& missions = rt.State<game::MissionReplays>();
    // Runner::RunFrames asks before each frame, so the usual answer is to return here. The watch
    // steps its own player and not RunFrames, so it does not come back to this function.
    if (!missions.watchRequested()) return;
    const std::string path = missions.TakeWatchRequest();
    engine::Replay replay;
    std::string message;
    if (!game::LoadReplay(path, rt.app().version, replay, message)) {
        rt.log().Error(message);
        return;
    }
    // The listener's volume is the one value a runtime shares with the process.
    const float volume = engine::AudioListener::volume;
    // Takes the watch's error line, which is not printed; a replay that cannot start gets the same
    // log line as one with other figures.
    std::ostringstream quiet;
    const int code = WatchHeadless(std::move(replay), engine::LogLevel::Warning, out, quiet);
    // Put back after WatchHeadless has returned, when the watch's runtime is already destroyed and
    // can no longer change it.
    engine::AudioListener::volume = volume;
    rt.log().Info("Watched the replay " + path +
                  (code == kExitOk ? ": it ends in the recorded figures"
                                   : ": it does not end in the recorded figures"));
}

int RunReplayFile(const std::string& path, engine::LogLevel consoleLevel, std::ostream& out,
                  std::ostream& err) {
    engine::Replay replay;
    std::string message;
    // Checked against the build's own version, as no runtime exists yet to ask.
    if (!game::LoadReplay(path, GameVersion(), replay, message)) {
        err << "haulroad: " << message << std::endl;
        return kExitError;
    }
    return WatchHeadless(std::move(replay), consoleLevel, out, err);
}

}  // namespace app
