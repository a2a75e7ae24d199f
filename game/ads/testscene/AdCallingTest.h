/*
 * Declares press handlers of one shape, returning nothing and taking no parameters, so that a
 * single operation table can hold them all and call them by name.
 */
#pragma once
// The ad test scene's buttons: each reaches one operation of the facade or the AppLovin handler.
#include "engine/Runtime.h"

namespace game {

class AdCallingTest : public engine::Component {
public:
    bool TestAdMobInter = true;
    bool TestChartboost = true;
    bool TestUnityAds = true;

    // The spellings from here on, odd ones included, are repeated as strings in the operation
    // table; changing one means changing both.
    void ShowAppLovinDebugger();
    void ShowExitButtonMainMenuAd();
    void ShowExitButtonGameplayAd();
    void ShowGoogleMobileAdsIntestetial();
    void ShowUnityAds();
    void ShowChartboost();
    void ShowAppLovin();
    void ShowVungleAd();
    void ShowAdColony();
    void ShowFacebook();
    void ForceShowAppLovinBannerAds();
    void ShowAppLovinAdsRewardedAdGetCoins();
    void ShowUnityAdsRewardedAdGetCoins();
    void ShowVungleAdRewardedAdGetCoins();
    void ShowFacebookAdsRewardedAdGetCoins();
    void LoadFacebookAdsRewardedAdGetCoins();
    void ShowVungleAdBanner();
    void ShowFacebookBanner();
    void ShowApplovinBanner();
    void ShowUnityAdsBanner();
    void ShowBanner();
    void HideBanner();
    void ShowStartButtonPressAdd();
    void ShowGamePlayStartAdd();
    void ShowGamePausedAdd();
    void ShowGameCompleteScreenAdd();
    void ShowGameFaillScreenAdd();
    void ShowBackToMainMenuScreenAdd();
    void ShowSelectionScreenEntredAd();
    void ShowGameStartedAdd();
    void ForceShowFacebookBannerAds();
    // Empty, yet entered in the operation table, so this name and the next resolve to an operation
    // and a press has no effect.
    void VungleAdHandlerInitVungleAdHandler() {}
    void ForceShowUnityAds() {}

    // A new handler must be added to this table too, as a declaration alone does not make it
    // callable by name.
    const engine::OperationTable* Operations() const override;
};

}  // namespace game
