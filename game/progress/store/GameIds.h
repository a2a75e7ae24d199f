#pragma once
// Counts the game's content is built around, in one place.

namespace game {

// Levels shipped: level files, level buttons, the level map and the mission controller agree.
inline constexpr int kLevelCount = 30;
// The free drive is a level file of its own, after the missions: no level button names it, and
// it unlocks nothing.
inline constexpr int kFreeDriveLevel = kLevelCount;
inline constexpr int kLevelFileCount = kLevelCount + 1;

}  // namespace game
