/*
 * Passes the wanted scene's name between scenes through the preference store: LoadLevel writes it,
 * and SceneToLoad reads it back once the loading scene runs.
 */
#include "game/shell/KELDApplication.h"

#include "engine/Runtime.h"
#include "game/progress/store/PrefKeys.h"
#include "game/shell/KELDGameplaySettings.h"
#include "game/shell/SceneNames.h"
#include "game/shell/ShellState.h"

namespace game {

void KELDApplication::LoadLevel(const std::string& name) {
    auto& rt = engine::RT();
    // Stored before the scene change, because the loading scene reads this key to learn where to
    // go.
    rt.prefs().SetString(PrefKeys::KELDSceneToLoadName, name);
    rt.scenes().LoadScene(SceneNames::LoadingScene);
}

int& KELDApplication::MainMenuDisplayCount() {
    return engine::RT().State<ShellState>().applicationMainMenuDisplayCount;
}

std::string KELDApplication::SceneToLoad() {
    auto& rt = engine::RT();
    std::string name = rt.prefs().GetString(PrefKeys::KELDSceneToLoadName, "");
    // The fallback is returned without its own registration check, so the configured main-menu
    // name must be a real scene.
    if (!name.empty() && rt.scenes().IsRegistered(name)) return name;
    std::string fallback = KELDGameplaySettings::getMAIN_MENU_NAME();
    if (name.empty())
        engine::LogWarning("No scene to load was stored; loading " + fallback + " instead");
    else
        engine::LogError("Scene to load '" + name + "' is not in the build; loading " + fallback +
                         " instead");
    return fallback;
}

}  // namespace game
