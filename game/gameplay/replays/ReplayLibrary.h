#pragma once
// The replay files of the data folder: "replay-000042.hrr" for each kept mission (the newest 20
// stay) and "replay-best-level3.hrr" for each level's best run (most stars, then the shortest
// time), which stays until a better run replaces it. Every file is written and read through the
// safe file helpers.
#include <string>
#include <vector>

#include "engine/ReplayFile.h"

namespace game {

inline constexpr int kKeptReplays = 20;
// A recording of hours of play is still far below this.
inline constexpr size_t kReplayFileMaxBytes = 16u << 20;

// True when run `a` beats run `b` for the best of a level: a completed run with more stars, or
// as many in less game time.
bool BetterRun(const engine::ReplayFigures& a, const engine::ReplayFigures& b);

// Writes the recording as the next numbered file, drops the oldest beyond kKeptReplays and
// replaces the level's best when this run beats it. The numbered file's path, or empty with
// `error` set.
std::string KeepReplay(const std::string& folder, const engine::Replay& replay, std::string& error);

// The numbered replays of the folder, oldest first.
std::vector<std::string> ListReplays(const std::string& folder);
std::string BestReplayPath(const std::string& folder, int level);

// Reads and checks a replay file: a foreign, damaged or other-version file gives false and a
// message a player can read ("... cannot be played: it is damaged (...)").
bool LoadReplay(const std::string& path, const std::string& gameVersion, engine::Replay& out,
                std::string& message);

}  // namespace game
