#pragma once
// Watching a recorded mission: a fresh runtime of its own, with no data folder and the
// application's `watchingReplay` switch on, so nothing the replay does is kept or sent.
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "engine/ReplayRecorder.h"
#include "engine/Runtime.h"

namespace app {

// A replay set up in its runtime: Begin builds the recorded scene, then each frame is stepped.
class ReplayWatch {
public:
    // `console`: the level the console shows; none, and the watch logs nowhere.
    ReplayWatch(engine::Replay replay, std::optional<engine::LogLevel> console);
    ReplayWatch(const ReplayWatch&) = delete;
    ReplayWatch& operator=(const ReplayWatch&) = delete;
    engine::Runtime& rt() { return *rt_; }
    const engine::Replay& replay() const { return replay_; }
    bool Begin();
    bool done() const { return player_->done(); }
    void StepFrame() { player_->StepFrame(); }
    size_t frameIndex() const { return player_->frame(); }
    // The figures the replayed mission ended with, once it has.
    std::optional<engine::ReplayFigures> figures() const;

private:
    engine::Replay replay_;
    std::unique_ptr<engine::Runtime> rt_;
    std::unique_ptr<engine::ReplayPlayer> player_;
};

// Plays the replay headless to its last frame. Prints the recorded figures and the replayed
// ones to `out`; 0 when they are the same, 1 when not, 2 when it cannot start.
int WatchHeadless(engine::Replay replay, engine::LogLevel consoleLevel, std::ostream& out,
                  std::ostream& err);

// `haulroad --replay FILE`: reads and checks the file, then watches it. A foreign, damaged or
// other-version file prints why and does nothing else.
int RunReplayFile(const std::string& path, engine::LogLevel consoleLevel, std::ostream& out,
                  std::ostream& err);

// When the player asked to watch a replay (the complete screen's button), watches it headless in
// a runtime of its own and comes back to `rt`, logging there whether it ended in its figures.
void WatchRequestedReplay(engine::Runtime& rt, std::ostream& out);

// The version a recording names, so a replay from another one is refused.
std::string GameVersion();

}  // namespace app
