/*
 * Ties the replay recorder to the life of a mission. A scene build ends whatever was recording
 * and, for the gameplay scene, begins a new recording with its own seed; the mission's ending then
 * turns the clocks into figures and hands the recording to KeepReplay. Watching comes in through
 * BeginWatching, which sets the same level and start clocks, so one ending routine measures both
 * kinds of run. Scene builds are heard only after Install has set the hook.
 */
#include "game/gameplay/replays/MissionReplays.h"

#include <climits>

#include "engine/Text.h"
#include "game/gameplay/replays/ReplayLibrary.h"
#include "game/progress/selection/MissionChoice.h"
#include "game/shell/SceneNames.h"
#include "kits/vehicle/VehicleTags.h"

namespace game {

MissionReplays& MissionReplays::Instance() {
    return engine::RT().State<MissionReplays>();
}

MissionReplays::MissionReplays() = default;

MissionReplays::~MissionReplays() {
    // The runtime was given a plain pointer, so it has to be cleared before recorder_ is freed,
    // but only while it still points to this recorder.
    if (rt_ && recorder_ && rt_->replayRecorder() == recorder_.get())
        rt_->SetReplayRecorder(nullptr);
}

void MissionReplays::Install(engine::Runtime& rt, int fps) {
    rt_ = &rt;
    fps_ = fps;
    if (!recorder_) recorder_ = std::make_unique<engine::ReplayRecorder>(rt);
    rt.SetReplayRecorder(recorder_.get());
    rt.scenes().onSceneBuilding = [this](const std::string& scene) { SceneBuilding(scene); };
}

void MissionReplays::SceneBuilding(const std::string& scene) {
    // While a replay is watched, the level and start clocks belong to BeginWatching and must not
    // be overwritten here.
    if (rt_->app().watchingReplay) return;
    // A mission left before its ending (home, restart) keeps no replay.
    if (recorder_->recording()) recorder_->Stop();
    missionOn_ = false;
    // "Watch replay" offers this mission's replay or none, never the one before.
    lastSaved_.clear();
    if (scene != SceneNames::GamePlay) return;
    auto& choice = MissionChoice::Instance();
    level_ = choice.Level();
    // The mission draws from a seed of its own, so its replay can start the source there.
    const auto seed = static_cast<uint32_t>(rt_->random().Range(0, INT_MAX));
    recorder_->Begin(scene, seed, fps_);
    engine::Replay& r = recorder_->replay();
    r.level = level_;
    r.truck = choice.Truck();
    // MissionEnded subtracts these clocks, so time spent in earlier scenes does not count: a start
    // at 12.5 s and an ending at 80 s give 67.5 s.
    startTime_ = rt_->time().time;
    startFrame_ = rt_->time().frameCount;
    missionOn_ = true;
}

void MissionReplays::BeginWatching(const engine::Replay& replay) {
    level_ = replay.level;
    startTime_ = replay.time.time;
    startFrame_ = replay.time.frameCount;
    missionOn_ = true;
    endedWith_.reset();
}

std::string MissionReplays::FiguresLine(const engine::ReplayFigures& f, int level) {
    using engine::text::FormatFixed;
    return "Mission figures: level " + std::to_string(level) + " " + f.outcome + ", " +
           std::to_string(f.stars) + " stars, " + std::to_string(f.coins) + " coins, truck at x " +
           FormatFixed(f.x, 2) + " z " + FormatFixed(f.z, 2) + ", " +
           FormatFixed(f.gameSeconds, 2) + " s of game time in " + std::to_string(f.frames) +
           " frames";
}

void MissionReplays::MissionEnded(const std::string& outcome, int stars, int coins,
                                  const engine::GameObject* truck) {
    if (!missionOn_ || !rt_) return;
    // Clearing the flag makes a second ending of the same mission return above, so its figures and
    // file are produced once.
    missionOn_ = false;
    engine::ReplayFigures f;
    f.outcome = outcome;
    f.stars = stars;
    f.coins = coins;
    // If the tag finds no truck either, x and z keep the defaults of ReplayFigures.
    if (!truck || truck->destroyed()) truck = rt_->FindWithTag(kits::kPlayerTag);
    if (truck) {
        const engine::Vec3 p = truck->transform().position();
        f.x = p.x;
        f.z = p.z;
    }
    f.gameSeconds = rt_->time().time - startTime_;
    f.frames = rt_->time().frameCount - startFrame_;
    endedWith_ = f;
    engine::LogInfo(FiguresLine(f, level_));

    if (!recorder_ || !recorder_->recording()) return;
    // The recording, its pending tail and the taint reason are all taken out before Stop is
    // called.
    engine::Replay replay = std::move(recorder_->replay());
    replay.tail = recorder_->TakePending();
    const std::string tainted = recorder_->tainted();
    recorder_->Stop();
    // A tainted run still has its figures in endedWith_, but lastSaved_ stays empty and onSaved is
    // not raised.
    if (!tainted.empty()) {
        engine::LogInfo("This mission's replay is not kept: " + tainted);
        return;
    }
    replay.figures = f;
    const std::string& folder = rt_->app().dataPath;
    if (folder.empty()) return;
    std::string error;
    lastSaved_ = KeepReplay(folder, replay, error);
    if (lastSaved_.empty()) {
        engine::LogWarning("The mission's replay cannot be kept: " + error);
        return;
    }
    onSaved.Invoke(lastSaved_);
}

}  // namespace game
