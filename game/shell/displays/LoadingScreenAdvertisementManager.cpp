/*
 * Update watches the loader's progress until the threshold is reached, then sets a flag once and
 * stays idle. IsDone combines that flag with the settings and the close notice that arrives
 * through AdvertisementDidClosed.
 */
#include "game/shell/displays/LoadingScreenAdvertisementManager.h"

namespace game {

void LoadingScreenAdvertisementManager::Start() {
    Loader = runtime().FindObjectOfType<ASyncSceneLoader>();
}

void LoadingScreenAdvertisementManager::Update() {
    if (isAdDisplayed) return;
    auto* loader = Loader.get();
    // Without a loader progress counts as 0, which stays below the default threshold of 0.5.
    const float progress = loader ? loader->GetLoadingProgress() : 0.0f;
    if (progress < AdvertisementDisplayOnProgress) return;
    engine::LogDebug("Display Ad HERE");
    isAdDisplayed = true;
}

bool LoadingScreenAdvertisementManager::IsDone() const {
    if (!DisplayAdvertisementDuringLoading) return true;
    if (!isAdDisplayed) return false;
    return !WaitForAdCloseTo || isAdClosed;
}

void LoadingScreenAdvertisementManager::AdvertisementDidClosed() {
    isAdClosed = true;
}

const engine::OperationTable* LoadingScreenAdvertisementManager::Operations() const {
    static const auto table = engine::OperationTable().Add(
        "AdvertisementDidClosed", &LoadingScreenAdvertisementManager::AdvertisementDidClosed);
    return &table;
}

}  // namespace game
