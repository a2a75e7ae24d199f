#pragma once
// Counts the game's content is built around, in one place.

namespace game {

// Levels shipped: level files, level buttons, the level map and the mission controller agree.
inline constexpr int kLevelCount = 30;

}  // namespace game
