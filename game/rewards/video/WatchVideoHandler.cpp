/*
 * Plays a rewarded video and invokes OnVideoAdCompleted at most once for a show. WatchVideo sets
 * rewardPending_ and hands the ad a callback; the callback reaches VideoAdDidCompleted, which
 * spends the flag before running the event. ReloadRewardedAd separately refreshes whether the
 * button is visible.
 */
#include "game/rewards/video/WatchVideoHandler.h"

#include "game/ads/networks/AppLovinAdHander.h"
#include "game/rewards/video/RewardedVideoAds.h"

namespace game {

using namespace rewardedvideo;

void WatchVideoHandler::WatchVideo() {
    isAdAvailable = false;
    isInternetAvailable = TestInternetReachability(true);
    if (!isInternetAvailable) return;
    // UnityAds is only asked to load; the show below goes through AppLovin alone.
    Load(Network::UnityAds);
    if (CanShow(Network::AppLovin)) {
        // Set before the show, so a callback that arrives during ShowAppLovin already finds it.
        rewardPending_ = true;
        engine::Ref<WatchVideoHandler> self(this);
        ShowAppLovin([self] {
            if (auto* h = self.get()) h->VideoAdDidCompleted();
        });
        // A show that did not start (another ad on screen) leaves nothing to be paid for.
        if (!AppLovinAdHander::Instance().RewardMayArrive()) {
            rewardPending_ = false;
            engine::LogDebug("Rewarded video did not start");
            return;
        }
        isAdAvailable = true;
        return;
    }
    Load(Network::AppLovin);
    Load(Network::Vungle);
    Load(Network::Facebook);
    Load(Network::GoogleMobileAds);
    engine::LogDebug("No Ad Available");
    ShowWatchVideoAdNotAvailableDialogue();
}

void WatchVideoHandler::ReloadRewardedAd() {
    isInternetAvailable = TestInternetReachability(false);
    // Offline, FirstReady is not asked and the button is hidden.
    isAdAvailable = isInternetAvailable && FirstReady().has_value();
    if (auto* ui = UI.get()) ui->SetActive(isAdAvailable);
}

void WatchVideoHandler::VideoAdDidCompleted() {
    // A video that ended without its reward leaves nothing pending once its frame is over.
    if (rewardPending_ && !AppLovinAdHander::Instance().RewardMayArrive()) rewardPending_ = false;
    if (!rewardPending_) {
        engine::LogWarning("Rewarded video reported a reward that was paid already; ignored");
        return;
    }
    // Cleared before the event runs: a listener that calls WatchVideo again sets the flag anew,
    // and clearing it afterwards would lose that second reward.
    rewardPending_ = false;
    engine::LogDebug("Video Ad Completely Shown. WOW");
    OnVideoAdCompleted.Invoke();
}

const engine::OperationTable* WatchVideoHandler::Operations() const {
    static const auto table =
        engine::OperationTable()
            .Add("WatchVideo", &WatchVideoHandler::WatchVideo)
            .Add("ReloadRewardedAd", &WatchVideoHandler::ReloadRewardedAd)
            .Add("VideoAdDidCompleted", &WatchVideoHandler::VideoAdDidCompleted);
    return &table;
}

}  // namespace game
