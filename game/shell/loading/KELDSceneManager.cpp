/*
 * Stores the target scene's name in the preferences, then opens a loading scene; the name goes
 * first so that it is there when the loading scene reads it. The menu count is returned by
 * reference into ShellState.
 */
#include "game/shell/loading/KELDSceneManager.h"

#include "engine/Runtime.h"
#include "game/progress/store/PrefKeys.h"
#include "game/shell/SceneNames.h"
#include "game/shell/ShellState.h"

namespace game {

void KELDSceneManager::LoadLevel(const std::string& name) {
    LoadLevel(name, SceneNames::RacingLoadingScene);
}

void KELDSceneManager::LoadLevel(const std::string& name, const std::string& loadingscenename) {
    auto& rt = engine::RT();
    rt.prefs().SetString(PrefKeys::KELDSceneToLoadName, name);
    rt.scenes().LoadScene(loadingscenename);
}

int& KELDSceneManager::MainMenuDisplayCount() {
    return engine::RT().State<ShellState>().sceneManagerMainMenuDisplayCount;
}

}  // namespace game
