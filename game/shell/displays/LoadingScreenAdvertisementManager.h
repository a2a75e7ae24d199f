#pragma once
// Marks the point of a load at which an ad could be shown during loading. No ad is requested,
// and the loader does not wait for it.
#include "engine/Runtime.h"
#include "game/shell/loading/ASyncSceneLoader.h"

namespace game {

class LoadingScreenAdvertisementManager : public engine::Component {
public:
    bool DisplayAdvertisementDuringLoading = false;
    float AdvertisementDisplayOnProgress = 0.5f;
    engine::Ref<ASyncSceneLoader> Loader;
    bool WaitForAdCloseTo = false;

    void Start() override;
    void Update() override;
    bool IsDone() const;
    void AdvertisementDidClosed();

    const engine::OperationTable* Operations() const override;

private:
    bool isAdDisplayed = false;
    bool isAdClosed = false;
};

}  // namespace game
