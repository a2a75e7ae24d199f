/*
 * Passes a scene name on to KELDApplication::LoadLevel, which stores it and opens the loading
 * scene; Operations exposes LoadScene by name.
 */
#include "game/shell/loading/SceneLoader.h"

#include "game/shell/KELDApplication.h"

namespace game {

void SceneLoader::LoadScene(const std::string& name) {
    KELDApplication::LoadLevel(name);
}

const engine::OperationTable* SceneLoader::Operations() const {
    static const auto table = engine::OperationTable().Add("LoadScene", &SceneLoader::LoadScene);
    return &table;
}

}  // namespace game
