#pragma once
// The shipped "GamePlay" scene, built from the ten level files: every level's content (kept or
// dropped by the mission controller at start), the roster's trucks, one prebuilt truck with a
// trailer per job slot (dressed as the chosen truck), the driving screen and the mission's screens.
// Object names are stable: the runner and docs/scenes.md use them.
#include <vector>

#include "content/LevelData.h"
#include "engine/Runtime.h"

namespace content {

// Builds the scene from the level files of the assets folder.
void BuildGamePlayFromLevels(engine::Runtime& rt);
// Builds the scene from the given levels (index = level); tests pass their own.
void BuildGamePlayFromLevels(engine::Runtime& rt, const std::vector<LevelData>& levels);

}  // namespace content
