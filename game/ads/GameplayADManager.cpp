/*
 * Start launches one endless coroutine that alternates between waiting and placing a copy of the
 * overlay template at this object's position and rotation.
 */
#include "game/ads/GameplayADManager.h"

namespace game {

void GameplayADManager::Start() {
    StartCoroutine(Timer());
}

void GameplayADManager::CreateOverlay() {
    if (!gameplayADTemplate) {
        engine::LogWarning("GameplayADManager: no overlay template");
        return;
    }
    engine::GameObject* o = runtime().Instantiate(gameplayADTemplate);
    if (!o) return;
    o->transform().set_position(transform().position());
    o->transform().set_rotation(transform().rotation());
}

engine::Routine GameplayADManager::Timer() {
    // With the defaults 120 and 180, overlays come at about 120, 300 and 480 seconds.
    co_await engine::WaitForSeconds(firstAdShowingTime);
    CreateOverlay();
    firstAdShown = true;
    for (;;) {
        co_await engine::WaitForSeconds(AdShowingTime);
        CreateOverlay();
    }
}

}  // namespace game
