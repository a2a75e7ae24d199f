#pragma once
// Every mission is recorded: from the moment its scene is built to its ending, its input goes to
// a small file in the data folder (ReplayLibrary keeps the last 20 and each level's best). The
// mission's ending reports its figures here, and the same ending of a replay reports the same
// figures, which is how a replay is known to have played the run it recorded.
//
// While a replay is watched nothing is recorded, and the application's `watchingReplay` switch
// keeps every facade from storing, paying, reporting or asking for ads.
#include <optional>
#include <string>
#include <utility>

#include "engine/Event.h"
#include "engine/ReplayRecorder.h"
#include "engine/Runtime.h"

namespace game {

class MissionReplays {
public:
    static MissionReplays& Instance();
    MissionReplays();
    ~MissionReplays();
    MissionReplays(const MissionReplays&) = delete;
    MissionReplays& operator=(const MissionReplays&) = delete;

    // Missions of this runtime record from now on (the app calls it once, with its content).
    // `fps`: the fixed frame rate of a headless run, 0 for a window's frames.
    void Install(engine::Runtime& rt, int fps);
    void SetFrameRate(int fps) { fps_ = fps; }
    bool recording() const { return recorder_ && recorder_->recording(); }

    // The mission's ending: "complete" with its stars and coins, or "failed", with the player's
    // truck (shown or hidden by a cut-scene). Logs the figures line; a recording ends and is kept.
    void MissionEnded(const std::string& outcome, int stars, int coins,
                      const engine::GameObject* truck = nullptr);
    // The figures of the last ending of this runtime's mission, recorded or replayed.
    const std::optional<engine::ReplayFigures>& endedWith() const { return endedWith_; }
    // The file this mission's recording went to; empty when none was kept (yet).
    const std::string& lastSaved() const { return lastSaved_; }
    // Raised with the file's path when a recording is kept.
    engine::Event<const std::string&> onSaved;

    // A replay the player asked to watch (the complete screen's button); the app takes it after
    // the frame and plays it.
    void RequestWatch(std::string path) { watchRequest_ = std::move(path); }
    std::string TakeWatchRequest() { return std::exchange(watchRequest_, {}); }
    bool watchRequested() const { return !watchRequest_.empty(); }

    // A watched replay begins at this runtime's clocks: its figures count from there.
    void BeginWatching(const engine::Replay& replay);

    static std::string FiguresLine(const engine::ReplayFigures& f, int level);

private:
    void SceneBuilding(const std::string& scene);
    engine::Runtime* rt_ = nullptr;
    std::unique_ptr<engine::ReplayRecorder> recorder_;
    int fps_ = 0;
    // The clocks at the start of the mission, recorded or watched.
    double startTime_ = 0;
    long long startFrame_ = 0;
    int level_ = 0;
    bool missionOn_ = false;
    std::optional<engine::ReplayFigures> endedWith_;
    std::string lastSaved_;
    std::string watchRequest_;
};

}  // namespace game
