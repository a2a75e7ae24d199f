/*
 * Start launches a coroutine that waits one second and then loads the gameplay scene.
 */
#include "game/progress/selection/panels/LoadingSpin.h"

#include "game/shell/SceneNames.h"

namespace game {

void LoadingSpin::Start() {
    StartCoroutine(LoadGamePlay());
}

engine::Routine LoadingSpin::LoadGamePlay() {
    co_await engine::WaitForSeconds(1.0f);
    runtime().scenes().LoadScene(SceneNames::GamePlay);
}

}  // namespace game
