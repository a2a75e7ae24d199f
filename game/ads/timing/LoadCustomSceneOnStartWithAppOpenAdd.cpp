/*
 * Leaves the start-up scene exactly once, by whichever comes first: the timer, an app-open ad that
 * has loaded, or its failed load. LateUpdate polls the ad handler's status each frame, and all
 * routes meet in LoadMainMenuScene, whose flag turns later calls into no-ops.
 */
#include "game/ads/timing/LoadCustomSceneOnStartWithAppOpenAdd.h"

#include "game/ads/AdInitializer.h"

namespace game {

void LoadCustomSceneOnStartWithAppOpenAdd::Start() {
    if (AdInitializer::TestInternetReachability(false))
        Invoke("LoadMainMenuScene", MaxWaitDuration);
    else
        LoadMainMenuScene();
}

void LoadCustomSceneOnStartWithAppOpenAdd::LateUpdate() {
    if (isSceneLoaded) return;
    auto& h = AppLovinAdHander::Instance();
    if (h.appOpenStatus == AdStatus::Loaded && !isAppOpenAdShown) {
        isAppOpenAdShown = true;
        h.ShowAppOpenAd();
        // The scene load starts even if ShowAppOpenAd refused, so the start-up never waits on the
        // ad's display.
        LoadMainMenuScene();
    } else if (h.appOpenStatus == AdStatus::LoadedFailed) {
        LoadMainMenuScene();
    }
}

void LoadCustomSceneOnStartWithAppOpenAdd::LoadMainMenuScene() {
    if (isSceneLoaded) return;
    // Set before the loader is checked, so a missing loader is reported once and not retried every
    // frame.
    isSceneLoaded = true;
    CancelInvoke("LoadMainMenuScene");
    if (auto* l = loader.get())
        l->DemoSceneLoadAsync(SceneName);
    else
        engine::LogError("LoadCustomSceneOnStartWithAppOpenAdd: no loader; " + SceneName +
                         " is not loaded");
}

const engine::OperationTable* LoadCustomSceneOnStartWithAppOpenAdd::Operations() const {
    static const auto table = engine::OperationTable().Add(
        "LoadMainMenuScene", &LoadCustomSceneOnStartWithAppOpenAdd::LoadMainMenuScene);
    return &table;
}

}  // namespace game
