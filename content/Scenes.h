#pragma once
// Builders of the shipped scenes. Each builds the named scene's objects into the current
// (empty) scene; RegisterContent registers them all under their scene names.
#include "engine/Runtime.h"

namespace content {

// The app's first scene: the ad facade, the rating system and the start-up loader.
void BuildStartupScene(engine::Runtime& rt);
// "KELDInGameLoadingAnimated" and its racing variant: progress bar, percentage and fade.
void BuildLoadingScene(engine::Runtime& rt);
void BuildRacingLoadingScene(engine::Runtime& rt);
// "MainMenu": level, vehicle, environment, settings and look panels, spinner and garage.
void BuildMainMenuScene(engine::Runtime& rt);
// "LevelSelection": the level map, a marker per level along the route through the regions.
void BuildLevelSelectionScene(engine::Runtime& rt);
// "GamePlay" (also reached as "Gameplay").
void BuildGamePlayScene(engine::Runtime& rt);

// Small scenes of one mission kind each, for end-to-end tests of the gameplay zones.
void RegisterGameplayTestScenes(engine::Runtime& rt);

// Registers every scene above under its name(s).
void RegisterContent(engine::Runtime& rt);
// Name of the scene the app opens first.
const char* FirstSceneName();

}  // namespace content
