/*
 * Gives the rewards one set of calls for five ad networks by mapping each Network value to the
 * matching AdInitializer operation. Callers normally ask FirstReady for a network and pass the
 * result to ShowGetCoins. FirstReady also starts the loads, so repeated calls are what bring in
 * later videos.
 */
#include "game/rewards/video/RewardedVideoAds.h"

#include "game/ads/AdInitializer.h"
#include "game/ads/networks/AppLovinAdHander.h"

namespace game::rewardedvideo {

bool CanShow(Network n) {
    switch (n) {
        case Network::UnityAds:
            return AdInitializer::CanShowUnityAdIncentivized();
        case Network::AppLovin:
            return AdInitializer::CanShowAppLovinAdIncentivized();
        case Network::Vungle:
            return AdInitializer::CanShowVungleAdIncentivized();
        case Network::Facebook:
            return AdInitializer::CanShowFacebookAdsIncentivized();
        case Network::GoogleMobileAds:
            return AdInitializer::CanShowGoogleMobileAdsAdIncentivized();
    }
    // The switch has no default, which lets compilers warn when a new enumerator is left out.
    return false;
}

void Load(Network n) {
    // The offers re-check once a second; a video on screen is not to be disturbed by a reload.
    if (AppLovinAdHander::Instance().AnyFullScreenOpen()) return;
    switch (n) {
        case Network::UnityAds:
            AdInitializer::LoadUnityAdIncentivized();
            break;
        case Network::AppLovin:
            AdInitializer::LoadAppLovinAdIncentivized();
            break;
        case Network::Vungle:
            AdInitializer::LoadVungleAdIncentivized();
            break;
        case Network::Facebook:
            AdInitializer::LoadFacebookAdIncentivized();
            break;
        case Network::GoogleMobileAds:
            AdInitializer::LoadGoogleMobileAdsIncentivized();
            break;
    }
}

// If only Vungle is ready, Unity Ads and AppLovin are asked to load, Vungle is returned, and the
// last two networks are not touched. A load started here is not waited for; a later call sees its
// result.
std::optional<Network> FirstReady() {
    for (Network n : kOrder) {
        if (CanShow(n)) return n;
        Load(n);
    }
    return std::nullopt;
}

// Does not check readiness itself, so the network should come from CanShow or FirstReady.
void ShowGetCoins(Network n) {
    switch (n) {
        case Network::UnityAds:
            AdInitializer::ShowUnityAdIncentivizedGetCoins();
            break;
        case Network::AppLovin:
            AdInitializer::ShowAppLovinAdIncentivizedGetCoins();
            break;
        case Network::Vungle:
            AdInitializer::ShowVungleAdIncentivizedGetCoins();
            break;
        case Network::Facebook:
            AdInitializer::ShowFacebookAdsGetCoins();
            break;
        case Network::GoogleMobileAds:
            AdInitializer::ShowGoogleMobileAdIncentivizedGetCoins();
            break;
    }
}

void ShowAppLovin(std::function<void()> onReward) {
    // Moved, because the callback is not needed here afterwards.
    AdInitializer::ShowAppLovinAdIncentivized(std::move(onReward));
}

bool TestInternetReachability(bool showDialogueOnNotReachable) {
    return AdInitializer::TestInternetReachability(showDialogueOnNotReachable);
}

void ShowWatchVideoAdNotAvailableDialogue() {
    AdInitializer::ShowWatchVideoAdNotAvailableDialogue();
}

}  // namespace game::rewardedvideo
