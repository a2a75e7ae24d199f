#pragma once
// A button that plays a rewarded video paying 1000 coins; shown only while a video is ready.
#include "engine/Runtime.h"

namespace game {

class WatchVideoGetCoins : public engine::Component {
public:
    engine::Ref<engine::GameObject> UI;
    float RefreshRate = 1;
    bool isAdAvailable = false;
    bool isInternetAvailable = false;

    void WatchVideoAndGetCoins();
    void ReloadRewardedAd();
    const engine::OperationTable* Operations() const override;
};

}  // namespace game
