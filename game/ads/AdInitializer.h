#pragma once
// The ad facade: every screen calls one static entry point per game moment and never talks to
// an ad network, the rating prompt or analytics itself. The work lives in process-wide state
// (AdsState) so callers need no reference to the facade.
#include <string>
#include <string_view>

#include "engine/Runtime.h"
#include "game/ads/AdsState.h"
#include "game/ads/documents/AdvertisementEventType.h"
#include "game/ads/documents/AdvertisementType.h"
#include "game/ads/networks/AppLovinAdHander.h"

namespace game {

class AdInitializer : public engine::Component {
public:
    // Inspector-set templates.
    engine::Template IconAdGO;
    engine::Template NoInternetAvailableDialogue;
    engine::Template NoAdAvailableDialogue;

    // The static instance `intance` of the current runtime; nullptr when there is none.
    static AdInitializer* Instance();

    // Creation: becomes the static instance and starts the ad system once per process.
    void Awake() override;
    // Makes sure the scene has a banner display manager.
    void Start() override;
    // Minimising and restoring the window reach the AppLovin handler (app-open on resume).
    void OnApplicationPause(bool paused) override;
    // Frame settings and "TotalLevels" from the gameplay settings asset.
    void InitializeSettings();

    // Game moments. Each reports its rating event, requests the interstitial of its moment and
    // then the icon ad of the same moment.
    static void ShowGameStartedAdd();
    static void ShowStartButtonPressAdd();
    static void ShowSelectionScreenEntredAd();
    static void ShowGamePlayStartAdd();
    static void ShowGamePausedAdd();
    static void ShowGameCompleteScreenAdd();
    static void ShowGameFaillScreenAdd();
    static void ShowBackToMainMenuScreenAdd();
    static void ShowMainMenuExitDialogueAdd();
    static void ShowGameplayExitDialogueAdd();

    // Twins for button bindings (also in Operations()).
    void ShowGameStartedAddNonStatic();
    void ShowStartButtonPressAddNonStatic();
    void ShowSelectionScreenEntredAdNonStatic();
    void ShowGamePlayStartAddNonStatic();
    void ShowGamePausedAddNonStatic();
    void ShowGameCompleteScreenAddNonStatic();
    void ShowGameFaillScreenAddNonStatic();
    void ShowBackToMainMenuScreenAddNonStatic();

    // Interstitial and icon-ad requests of a game moment.
    static void ShowAdWithEventType(AdvertisementEventType type);
    static void ShowIconAdWithEventType(AdvertisementEventType type);
    static void ShowAdWithAdEvent(AdvertisementType type);
    static void ShowAdWithAdEventUnconditionally(AdvertisementType type);
    static void ShowIconAd();
    static AdvertisementType FindNextAdEventToShowOnAdEventFailure(AdvertisementType failed);
    static void ShowAdOnAdFailure(AdvertisementType failed);
    static bool IncrementAndTestFailure();

    // The networks' show routines. Only AppLovin is carried; the others pass the request on.
    static void ShowGoogleMobileAdsIntestetial();
    static void ShowChartboost();
    static void ShowUnityAds();
    static void ShowAppLovinInterstetial();
    static void ShowAdColonyInterstetial();
    static void ShowVungleAd();
    static void ShowFacebookInter();

    // Banner.
    static void ShowBannerView();
    static void HideBannerView();
    void HideBannerViewNonStatic();
    static void StartGamePlay();
    static void ShowGoogleMobileAdsBannerView();
    static void ShowUnityAdsBannerView();
    static void ShowAppLovinBannerView();
    static void ShowVungleAdsBannerView();
    static void ShowFacebookAdsBannerView();
    static void ShowBannerAdWithAdEventUnconditionally(AdvertisementType type);
    static AdvertisementType FindNextBannerAdEventToShowOnAdEventFailure(AdvertisementType failed);
    static void ShowBannerAdOnAdFailure(AdvertisementType failed);
    static bool IncrementAndTestBannerFailure();

    // Rewarded video.
    static bool CanShowAppLovinAdIncentivized();
    static void LoadAppLovinAdIncentivized();
    static void ShowAppLovinAdIncentivized(OnSuccessfullRewardedAd callback);
    static void ShowAppLovinAdIncentivizedGetCoins();
    static void AdRewardGetCoins();
    static bool CanShowGoogleMobileAdsAdIncentivized() { return false; }
    static bool CanShowUnityAdIncentivized() { return false; }
    static bool CanShowVungleAdIncentivized() { return false; }
    static bool CanShowFacebookAdsIncentivized() { return false; }
    static void LoadGoogleMobileAdsIncentivized() {}
    static void LoadUnityAdIncentivized() {}
    static void LoadVungleAdIncentivized() {}
    static void LoadFacebookAdIncentivized() {}
    static void ShowGoogleMobileAdIncentivizedGetCoins();
    static void ShowUnityAdIncentivizedGetCoins();
    static void ShowVungleAdIncentivizedGetCoins();
    static void ShowFacebookAdsGetCoins();
    static void ShowWatchVideoAdNotAvailableDialogue();

    // Links of the selected brand and of the configuration. Only http, https and market
    // addresses open.
    static void MoreAppsButtonPress();
    static void FBButtonClick();
    static void TwitterButtonClick();
    static void GPlusButtonClick();
    static void YoutubeButtonClick();
    static void InstagramButtonClick();
    static void PrivacyPolicyButtonPress();
    static void RateUsButtonPress();
    static void DailyRewardButtonClick();
    static void ShowCBMoreApps() {}

    static std::string GetbundleIdentifier();
    static std::string GetbundleVersion();
    static std::string GetproductName();
    std::string GetUnityAdsGameID() const { return UNITY_ADS; }

    void AppTrackingTransparencyCheckiOS();
    void InitializeNotificationsHandler();

    // Start-up.
    static void AdFileDidLoaded();
    static void InitializeAndLoadAllAds();
    static void InitializeIdsStatic();
    static void LoadAdsStatic();
    void InitializeIds();
    void LoadAds();
    void InitFlurry() {}
    void LoadUnityAds() {}
    void CheckAndroidPermissionsUnityNative() {}
    void PrivacyPolicyDialogueWillShow() {}

    // False when the platform reports no network; then, if asked, opens the facade's
    // no-internet dialogue.
    static bool TestInternetReachability(bool showDialogueOnNotReachable);

    // Level progression to analytics, by level number or by the preference key holding it.
    static void LogLevelStartEvent(int level);
    static void LogLevelCompleteEvent(int level);
    static void LogLevelFailEvent(int level);
    static void LogLevelStartEvent(std::string_view prefKey);
    static void LogLevelCompleteEvent(std::string_view prefKey);
    static void LogLevelFailEvent(std::string_view prefKey);

    static void StoreSceneEntred();
    // Flurry is not carried: the event only reaches the log.
    static void LogFlurryEvent(const std::string& name);

    // Passes a rating event to the rating system, when one is listening.
    static void ReportRatingEvent(const std::string& eventName);

    const engine::OperationTable* Operations() const override;

private:
    std::string FLURRY_API_ANDROID, FLURRY_API_IOS, UNITY_ADS, UNITY_PROJECT_ID;
    std::string AppLovinBannerAdUnitID, AppLovinInterstetialAdUnitID, AppLovinRewardedAdUnitID,
        AppLovinAppOpenUnitID;
    std::string adUnitIdAppOpen, adUnitIDBannerId, adUnitIdIntestetial, adUnitIdNative,
        adUnitIdRewarded, adUnitIdRewardedIntestetial;
    std::string facebookBannerPlacementID, facebookInterPlacementID, facebookRewardedPlacementID;
};

}  // namespace game
