/*
 * Rewarded video is inert here: no network reports ready, and loads and shows do nothing. Only the
 * internet check does work, forwarded to AdInitializer.
 */
#include "game/rewards/RewardedVideoAds.h"

#include "game/ads/AdInitializer.h"

namespace game::rewardedvideo {

bool CanShow(Network) {
    return false;
}
void Load(Network) {}
void ShowGetCoins(Network) {}
void ShowAppLovin(std::function<void()>) {}
bool TestInternetReachability(bool showDialogueOnNotReachable) {
    return AdInitializer::TestInternetReachability(showDialogueOnNotReachable);
}
void ShowWatchVideoAdNotAvailableDialogue() {}

}  // namespace game::rewardedvideo
