#pragma once
// The ad facade's rewarded-video operations, in the order the rewards ask the networks: Unity
// Ads, AppLovin, Vungle, Facebook Audience Network, Google Mobile Ads.
#include <functional>

namespace game::rewardedvideo {

enum class Network { UnityAds, AppLovin, Vungle, Facebook, GoogleMobileAds };
inline constexpr Network kOrder[] = {Network::UnityAds, Network::AppLovin, Network::Vungle,
                                     Network::Facebook, Network::GoogleMobileAds};

bool CanShow(Network n);
void Load(Network n);
// The facade's coin-paying show of that network (1000 coins once the reward is earned).
void ShowGetCoins(Network n);
// AppLovin's show with a reward callback of the caller's own.
void ShowAppLovin(std::function<void()> onReward);
bool TestInternetReachability(bool showDialogueOnNotReachable);
void ShowWatchVideoAdNotAvailableDialogue();

}  // namespace game::rewardedvideo
