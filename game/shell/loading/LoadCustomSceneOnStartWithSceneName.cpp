/*
 * Starts the assigned loader on SceneName; with no loader it logs an error and loads nothing.
 */
#include "game/shell/loading/LoadCustomSceneOnStartWithSceneName.h"

namespace game {

void LoadCustomSceneOnStartWithSceneName::Start() {
    if (auto* loader = Loader.get())
        loader->DemoSceneLoadAsync(SceneName);
    else
        engine::LogError("LoadCustomSceneOnStartWithSceneName: no loader set");
}

}  // namespace game
