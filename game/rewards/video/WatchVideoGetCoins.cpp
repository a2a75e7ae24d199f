/*
 * Offers a rewarded video for coins: one method shows it on request, the other keeps the offer
 * visible only while a video can be shown. Both check the connection first and then ask
 * FirstReady, leaving the results in the two availability flags.
 */
#include "game/rewards/video/WatchVideoGetCoins.h"

#include "game/rewards/video/RewardedVideoAds.h"

namespace game {

using namespace rewardedvideo;

void WatchVideoGetCoins::WatchVideoAndGetCoins() {
    // Cleared first, so that an offline attempt does not log the availability of an earlier one.
    isAdAvailable = false;
    isInternetAvailable = TestInternetReachability(true);
    if (isInternetAvailable) {
        const auto ready = FirstReady();
        isAdAvailable = ready.has_value();
        if (ready) ShowGetCoins(*ready);
        engine::LogDebug(std::string(" Ad Available : ") + (isAdAvailable ? "True" : "False"));
        if (!isAdAvailable) ShowWatchVideoAdNotAvailableDialogue();
    }
    engine::LogDebug(std::string("Trying to show rewarded add") +
                     (isAdAvailable ? "True" : "False"));
}

void WatchVideoGetCoins::ReloadRewardedAd() {
    isInternetAvailable = TestInternetReachability(false);
    // Offline, the && skips FirstReady, so no network is asked to load. The false passed above
    // keeps this repeated check from opening a dialogue.
    isAdAvailable = isInternetAvailable && FirstReady().has_value();
    if (auto* ui = UI.get()) ui->SetActive(isAdAvailable);
    // Two whole lines rather than one put together: this runs every second in the menus.
    engine::LogDebug(isAdAvailable ? "Can show rewarded addTrue" : "Can show rewarded addFalse");
}

const engine::OperationTable* WatchVideoGetCoins::Operations() const {
    static const auto table =
        engine::OperationTable()
            .Add("WatchVideoAndGetCoins", &WatchVideoGetCoins::WatchVideoAndGetCoins)
            .Add("ReloadRewardedAd", &WatchVideoGetCoins::ReloadRewardedAd);
    return &table;
}

}  // namespace game
