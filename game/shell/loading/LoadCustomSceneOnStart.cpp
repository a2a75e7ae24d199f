/*
 * Awake finds an ASyncSceneLoader and starts it on the stored scene; without one it logs an error
 * and loads nothing.
 */
#include "game/shell/loading/LoadCustomSceneOnStart.h"

#include "game/shell/KELDApplication.h"

namespace game {

void LoadCustomSceneOnStart::Awake() {
    Loader = runtime().FindObjectOfType<ASyncSceneLoader>(true);
    auto* loader = Loader.get();
    if (!loader) {
        engine::LogError("LoadCustomSceneOnStart: no ASyncSceneLoader in the scene");
        return;
    }
    loader->DemoSceneLoadAsync(KELDApplication::SceneToLoad());
}

}  // namespace game
