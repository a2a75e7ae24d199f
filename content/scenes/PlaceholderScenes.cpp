// Temporary empty scenes so the app links while the real scenes are written; each scene's
// owner removes its builder from here when adding its own file.
#include "content/Scenes.h"

namespace content {

void BuildStartupScene(engine::Runtime& rt) { rt.CreateObject("Main Camera"); }
void BuildLoadingScene(engine::Runtime& rt) { rt.CreateObject("Main Camera"); }
void BuildRacingLoadingScene(engine::Runtime& rt) { rt.CreateObject("Main Camera"); }
void BuildMainMenuScene(engine::Runtime& rt) { rt.CreateObject("Main Camera"); }
void BuildLevelSelectionScene(engine::Runtime& rt) { rt.CreateObject("Main Camera"); }
void BuildGamePlayScene(engine::Runtime& rt) { rt.CreateObject("Main Camera"); }
void RegisterGameplayTestScenes(engine::Runtime&) {}

}  // namespace content
