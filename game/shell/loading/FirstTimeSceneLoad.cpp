/*
 * Start looks for the scene's key before writing it, so this visit still counts as the first.
 */
#include "game/shell/loading/FirstTimeSceneLoad.h"

namespace game {

void FirstTimeSceneLoad::Start() {
    auto& prefs = runtime().prefs();
    const std::string key = runtime().scenes().currentSceneName();
    const bool visited = prefs.HasKey(key);
    if (auto* o = OnLoad.get()) o->SetActive(!visited);
    if (!visited) prefs.SetInt(key, 1);
}

}  // namespace game
