/*
 * Turns button presses in the ad test scene into ad calls, keeping no state and checking no
 * results. Nearly all handlers go through the AdInitializer facade, while the debugger and the
 * forced banner go straight to AppLovinAdHander. They fall into groups: single networks, reward
 * ads, banners and moments of play. Operations lists them under the names by which they can be
 * called.
 */
#include "game/ads/testscene/AdCallingTest.h"

#include "game/ads/AdInitializer.h"

namespace game {

void AdCallingTest::ShowAppLovinDebugger() {
    AppLovinAdHander::Instance().ShowApplovinDubuger();
}
// The exit dialogue has separate facade calls for the main menu and for gameplay, so each
// placement can be tried on its own.
void AdCallingTest::ShowExitButtonMainMenuAd() {
    AdInitializer::ShowMainMenuExitDialogueAdd();
}
void AdCallingTest::ShowExitButtonGameplayAd() {
    AdInitializer::ShowGameplayExitDialogueAdd();
}
// From here to ShowFacebook each handler names one network in its facade call, unlike the handlers
// for moments of play further down, which name only the occasion.
void AdCallingTest::ShowGoogleMobileAdsIntestetial() {
    AdInitializer::ShowGoogleMobileAdsIntestetial();
}
void AdCallingTest::ShowUnityAds() {
    AdInitializer::ShowUnityAds();
}
void AdCallingTest::ShowChartboost() {
    AdInitializer::ShowChartboost();
}
void AdCallingTest::ShowAppLovin() {
    AdInitializer::ShowAppLovinInterstetial();
}
void AdCallingTest::ShowVungleAd() {
    AdInitializer::ShowVungleAd();
}
void AdCallingTest::ShowAdColony() {
    AdInitializer::ShowAdColonyInterstetial();
}
void AdCallingTest::ShowFacebook() {
    AdInitializer::ShowFacebookInter();
}
// Bypasses the facade, whereas ShowApplovinBanner below goes through AdInitializer. Trying both
// helps to tell whether a missing banner is a matter of the facade or of the AppLovin handler.
void AdCallingTest::ForceShowAppLovinBannerAds() {
    AppLovinAdHander::Instance().ShowBanner();
}
// The four GetCoins handlers use the facade's reward calls. Nothing here grants coins or learns
// whether an ad was watched to its end.
void AdCallingTest::ShowAppLovinAdsRewardedAdGetCoins() {
    AdInitializer::ShowAppLovinAdIncentivizedGetCoins();
}
void AdCallingTest::ShowUnityAdsRewardedAdGetCoins() {
    AdInitializer::ShowUnityAdIncentivizedGetCoins();
}
void AdCallingTest::ShowVungleAdRewardedAdGetCoins() {
    AdInitializer::ShowVungleAdIncentivizedGetCoins();
}
void AdCallingTest::ShowFacebookAdsRewardedAdGetCoins() {
    AdInitializer::ShowFacebookAdsGetCoins();
}
// Facebook is the one network here with a load button of its own, so loading and showing its
// reward ad can be tried as separate steps.
void AdCallingTest::LoadFacebookAdsRewardedAdGetCoins() {
    AdInitializer::LoadFacebookAdIncentivized();
}
void AdCallingTest::ShowVungleAdBanner() {
    AdInitializer::ShowVungleAdsBannerView();
}
void AdCallingTest::ShowFacebookBanner() {
    AdInitializer::ShowFacebookAdsBannerView();
}
// The log line comes before the call, so the press is on record even when no banner appears.
void AdCallingTest::ShowApplovinBanner() {
    engine::LogDebug("Trying To Show Applovin Banner Directly");
    AdInitializer::ShowAppLovinBannerView();
}
void AdCallingTest::ShowUnityAdsBanner() {
    engine::LogDebug("Trying To Show UnityAds Banner Directly");
    AdInitializer::ShowUnityAdsBannerView();
}
// Names no network. Together with HideBanner it makes the same two facade calls as
// BannerDisplayManager, so the effect of a refresh can be tried from this scene.
void AdCallingTest::ShowBanner() {
    AdInitializer::ShowBannerView();
}
void AdCallingTest::HideBanner() {
    AdInitializer::HideBannerView();
}
// From here to ShowGameStartedAdd the handlers stand for moments of play. The test scene can
// trigger them in any order, without the game state that would normally surround them.
void AdCallingTest::ShowStartButtonPressAdd() {
    AdInitializer::ShowStartButtonPressAdd();
}
void AdCallingTest::ShowGamePlayStartAdd() {
    AdInitializer::ShowGamePlayStartAdd();
}
void AdCallingTest::ShowGamePausedAdd() {
    AdInitializer::ShowGamePausedAdd();
}
void AdCallingTest::ShowGameCompleteScreenAdd() {
    AdInitializer::ShowGameCompleteScreenAdd();
}
void AdCallingTest::ShowGameFaillScreenAdd() {
    AdInitializer::ShowGameFaillScreenAdd();
}
void AdCallingTest::ShowBackToMainMenuScreenAdd() {
    AdInitializer::ShowBackToMainMenuScreenAdd();
}
void AdCallingTest::ShowSelectionScreenEntredAd() {
    AdInitializer::ShowSelectionScreenEntredAd();
}
void AdCallingTest::ShowGameStartedAdd() {
    AdInitializer::ShowGameStartedAdd();
}
// Writes a log line only; ShowFacebookBanner is the handler that reaches the facade.
void AdCallingTest::ForceShowFacebookBannerAds() {
    engine::LogDebug("Trying To Show Banner Banner Directly");
}

const engine::OperationTable* AdCallingTest::Operations() const {
    using T = AdCallingTest;
    // Built on the first call and shared by all instances, since it holds member pointers and no
    // object. The compiler checks the pointers but not the strings, so a renamed handler needs its
    // string changed here and wherever it is bound. The last two entries lead to empty bodies in
    // the header.
    static const auto table =
        engine::OperationTable()
            .Add("ShowAppLovinDebugger", &T::ShowAppLovinDebugger)
            .Add("ShowExitButtonMainMenuAd", &T::ShowExitButtonMainMenuAd)
            .Add("ShowExitButtonGameplayAd", &T::ShowExitButtonGameplayAd)
            .Add("ShowGoogleMobileAdsIntestetial", &T::ShowGoogleMobileAdsIntestetial)
            .Add("ShowUnityAds", &T::ShowUnityAds)
            .Add("ShowChartboost", &T::ShowChartboost)
            .Add("ShowAppLovin", &T::ShowAppLovin)
            .Add("ShowVungleAd", &T::ShowVungleAd)
            .Add("ShowAdColony", &T::ShowAdColony)
            .Add("ShowFacebook", &T::ShowFacebook)
            .Add("ForceShowAppLovinBannerAds", &T::ForceShowAppLovinBannerAds)
            .Add("ShowAppLovinAdsRewardedAdGetCoins", &T::ShowAppLovinAdsRewardedAdGetCoins)
            .Add("ShowUnityAdsRewardedAdGetCoins", &T::ShowUnityAdsRewardedAdGetCoins)
            .Add("ShowVungleAdRewardedAdGetCoins", &T::ShowVungleAdRewardedAdGetCoins)
            .Add("ShowFacebookAdsRewardedAdGetCoins", &T::ShowFacebookAdsRewardedAdGetCoins)
            .Add("LoadFacebookAdsRewardedAdGetCoins", &T::LoadFacebookAdsRewardedAdGetCoins)
            .Add("ShowVungleAdBanner", &T::ShowVungleAdBanner)
            .Add("ShowFacebookBanner", &T::ShowFacebookBanner)
            .Add("ShowApplovinBanner", &T::ShowApplovinBanner)
            .Add("ShowUnityAdsBanner", &T::ShowUnityAdsBanner)
            .Add("ShowBanner", &T::ShowBanner)
            .Add("HideBanner", &T::HideBanner)
            .Add("ShowStartButtonPressAdd", &T::ShowStartButtonPressAdd)
            .Add("ShowGamePlayStartAdd", &T::ShowGamePlayStartAdd)
            .Add("ShowGamePausedAdd", &T::ShowGamePausedAdd)
            .Add("ShowGameCompleteScreenAdd", &T::ShowGameCompleteScreenAdd)
            .Add("ShowGameFaillScreenAdd", &T::ShowGameFaillScreenAdd)
            .Add("ShowBackToMainMenuScreenAdd", &T::ShowBackToMainMenuScreenAdd)
            .Add("ShowSelectionScreenEntredAd", &T::ShowSelectionScreenEntredAd)
            .Add("ShowGameStartedAdd", &T::ShowGameStartedAdd)
            .Add("ForceShowFacebookBannerAds", &T::ForceShowFacebookBannerAds)
            .Add("VungleAdHandlerInitVungleAdHandler", &T::VungleAdHandlerInitVungleAdHandler)
            .Add("ForceShowUnityAds", &T::ForceShowUnityAds);
    return &table;
}

}  // namespace game
