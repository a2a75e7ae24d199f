#include "game/ads/timing/GameplayADManager.h"

namespace game {

void GameplayADManager::Start() {
    StartCoroutine(Timer());
}

void GameplayADManager::Update() {
    if (ended_) return;
    for (const auto& s : endScreens)
        if (engine::GameObject* o = s.get(); o && o->activeInHierarchy()) {
            EndWithTheMission();
            return;
        }
}

// A countdown over "Job delivered!" swallowed COLLECT, and the pause it ends in replaced the
// result: the mission's end is the end of its in-play ads.
void GameplayADManager::EndWithTheMission() {
    ended_ = true;
    StopAllCoroutines();
    for (auto& o : overlays_)
        if (engine::GameObject* live = o.get()) runtime().Destroy(live);
    overlays_.clear();
    engine::LogDebug("In-play ads end with the mission");
}

void GameplayADManager::CreateOverlay() {
    if (ended_) return;
    if (!gameplayADTemplate) {
        engine::LogWarning("GameplayADManager: no overlay template");
        return;
    }
    engine::GameObject* o = runtime().Instantiate(gameplayADTemplate);
    if (!o) return;
    o->transform().set_position(transform().position());
    o->transform().set_rotation(transform().rotation());
    overlays_.push_back(o);
}

engine::Routine GameplayADManager::Timer() {
    co_await engine::WaitForSeconds(firstAdShowingTime);
    CreateOverlay();
    firstAdShown = true;
    for (;;) {
        co_await engine::WaitForSeconds(AdShowingTime);
        CreateOverlay();
    }
}

}  // namespace game
