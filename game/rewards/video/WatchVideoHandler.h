#pragma once
// A button that plays a rewarded video and runs its completion actions once the reward is
// earned; shown only while a video is ready.
#include <functional>
#include <vector>

#include "engine/Runtime.h"

namespace game {

class WatchVideoHandler : public engine::Component {
public:
    engine::Ref<engine::GameObject> UI;
    engine::Event<> OnVideoAdCompleted;
    bool isAdAvailable = false;
    bool isInternetAvailable = false;
    float RefreshRate = 1;

    void WatchVideo();
    void ReloadRewardedAd();
    void VideoAdDidCompleted();
    const engine::OperationTable* Operations() const override;

private:
    // Set by a show, spent by its first reward: a late or repeated callback pays nothing.
    bool rewardPending_ = false;
};

}  // namespace game
