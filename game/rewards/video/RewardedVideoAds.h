#pragma once
// The ad facade's rewarded-video operations, in the order the rewards ask the networks: Unity
// Ads, AppLovin, Vungle, Facebook Audience Network, Google Mobile Ads.
#include <functional>
#include <optional>

namespace game::rewardedvideo {

enum class Network { UnityAds, AppLovin, Vungle, Facebook, GoogleMobileAds };
inline constexpr Network kOrder[] = {Network::UnityAds, Network::AppLovin, Network::Vungle,
                                     Network::Facebook, Network::GoogleMobileAds};

bool CanShow(Network n);
void Load(Network n);
// Walks the networks in order: the first that can show is returned, and each one before it is
// asked to load. Empty when none can show yet.
std::optional<Network> FirstReady();
// The facade's coin-paying show of that network (1000 coins once the reward is earned).
void ShowGetCoins(Network n);
// AppLovin's show with a reward callback of the caller's own.
void ShowAppLovin(std::function<void()> onReward);
bool TestInternetReachability(bool showDialogueOnNotReachable);
void ShowWatchVideoAdNotAvailableDialogue();

}  // namespace game::rewardedvideo
