/*
 * Turns game moments, button presses and named bindings into calls on the ad handler, analytics,
 * the wallet, the link opener and the rating system. The entry points for game moments are static
 * and read shared state from AdsState and KELDSettings, so they work without a facade object in
 * the scene. A moment asks for its interstitial first and its icon ad second, with a rating event
 * before or between them where the moment has one. Rewarded video goes through AppLovinAdHander,
 * which gets the reward as a callback. Operations() exposes the same functions by name.
 */
#include "game/ads/AdInitializer.h"

#include "game/ads/AdCrossCalls.h"
#include "game/ads/documents/AdvertisementHandler.h"
#include "game/ads/networks/AnalyticsHandler.h"
#include "game/ads/KELDSettings.h"
#include "game/ads/networks/iOSATTHandler.h"
#include "game/progress/store/CoinsManager.h"
#include "game/progress/store/PrefKeys.h"

namespace game {

namespace {

// The interstitial and the icon ad are decided separately: an interstitial refused by the minimum
// gap does not stop the icon ad for the same event type.
void RequestAds(AdvertisementEventType type) {
    AdInitializer::ShowAdWithEventType(type);
    AdInitializer::ShowIconAdWithEventType(type);
}

// Shared by the link buttons below, so that each address passes through the same OpenURL gate.
void OpenLink(const std::string& url) {
    // The gate refuses anything but http, https and market addresses, with a log line.
    engine::RT().app().OpenURL(url);
}

}  // namespace

// Hands out a plain pointer that the caller does not own. Check it for null before use.
AdInitializer* AdInitializer::Instance() {
    return AdsState::Get().intance.get();
}

void AdInitializer::ReportRatingEvent(const std::string& eventName) {
    adcalls::RatingEventDidOccur(eventName);
}

// ---- Game moments

void AdInitializer::ShowGameStartedAdd() {
    engine::LogDebug("Game start");
    RequestAds(AdvertisementEventType::GameStart);
}

// RequestAds is not used here because the rating event has to go between the interstitial and the
// icon ad. The two exit dialogues below keep the same order.
void AdInitializer::ShowStartButtonPressAdd() {
    ShowAdWithEventType(AdvertisementEventType::PlayButtonPress);
    ReportRatingEvent(std::string(PrefKeys::StartButtonPress));
    ShowIconAdWithEventType(AdvertisementEventType::PlayButtonPress);
}

void AdInitializer::ShowSelectionScreenEntredAd() {
    RequestAds(AdvertisementEventType::SelectionScene);
}

// The rating event and the log entry come before the ad request. With CurrentLevel at 5 the logged
// name is "GamePlay Start 5".
void AdInitializer::ShowGamePlayStartAdd() {
    ReportRatingEvent(std::string(PrefKeys::GameStart));
    LogFlurryEvent("GamePlay Start " +
                   std::to_string(engine::RT().prefs().GetInt(PrefKeys::CurrentLevel)));
    RequestAds(AdvertisementEventType::GameplayStart);
}

// Reports no rating event, like the game start, selection and main menu moments; only the two ad
// requests are made.
void AdInitializer::ShowGamePausedAdd() {
    RequestAds(AdvertisementEventType::GamePause);
}

void AdInitializer::ShowGameCompleteScreenAdd() {
    ReportRatingEvent(std::string(PrefKeys::GameComplete));
    RequestAds(AdvertisementEventType::GameComplete);
}

void AdInitializer::ShowGameFaillScreenAdd() {
    ReportRatingEvent(std::string(PrefKeys::GameFail));
    RequestAds(AdvertisementEventType::GameFail);
}

void AdInitializer::ShowBackToMainMenuScreenAdd() {
    RequestAds(AdvertisementEventType::GameplayHome);
}

// Same order as the start button: interstitial, rating event, icon ad.
void AdInitializer::ShowMainMenuExitDialogueAdd() {
    ShowAdWithEventType(AdvertisementEventType::MainMenuExitDialogue);
    ReportRatingEvent(std::string(PrefKeys::MainMenuExit));
    ShowIconAdWithEventType(AdvertisementEventType::MainMenuExitDialogue);
}

void AdInitializer::ShowGameplayExitDialogueAdd() {
    ShowAdWithEventType(AdvertisementEventType::GameplayExitDialogue);
    ReportRatingEvent(std::string(PrefKeys::GameplayExit));
    ShowIconAdWithEventType(AdvertisementEventType::GameplayExitDialogue);
}

// This and the seven methods after it only forward to their static namesakes. They exist as
// instance methods so that Operations() can register them as member pointers through Add; put new
// behaviour in the static versions, so that both routes get it.
void AdInitializer::ShowGameStartedAddNonStatic() {
    ShowGameStartedAdd();
}
void AdInitializer::ShowStartButtonPressAddNonStatic() {
    ShowStartButtonPressAdd();
}
void AdInitializer::ShowSelectionScreenEntredAdNonStatic() {
    ShowSelectionScreenEntredAd();
}
void AdInitializer::ShowGamePlayStartAddNonStatic() {
    ShowGamePlayStartAdd();
}
void AdInitializer::ShowGamePausedAddNonStatic() {
    ShowGamePausedAdd();
}
void AdInitializer::ShowGameCompleteScreenAddNonStatic() {
    ShowGameCompleteScreenAdd();
}
void AdInitializer::ShowGameFaillScreenAddNonStatic() {
    ShowGameFaillScreenAdd();
}
void AdInitializer::ShowBackToMainMenuScreenAddNonStatic() {
    ShowBackToMainMenuScreenAdd();
}

// ---- Rewarded video

bool AdInitializer::CanShowAppLovinAdIncentivized() {
    // Only reads the handler's state. It does not start a load, so an ad that is not ready stays
    // that way until LoadAppLovinAdIncentivized or the handler itself fetches one.
    return AppLovinAdHander::Instance().IsRewardedAdReady();
}

void AdInitializer::LoadAppLovinAdIncentivized() {
    AppLovinAdHander::Instance().LoadRewardedAd();
}

// The caller gets no result back, so a screen that must react when no ad is ready should ask
// CanShowAppLovinAdIncentivized first. When an ad is ready, the callback is moved on to the
// handler.
void AdInitializer::ShowAppLovinAdIncentivized(OnSuccessfullRewardedAd callback) {
    engine::LogDebug("Trying To Show AppLovin Rewarded Ads ");
    if (!CanShowAppLovinAdIncentivized()) return;  // the callback is dropped, never run
    engine::LogDebug("Showing AppLovin Rewarded Ads ");
    AppLovinAdHander::Instance().ShowRewardedAd(std::move(callback));
}

// Same readiness test as above, but with a fixed reward. AdRewardGetCoins is static, so the
// callback depends on no screen or facade object still being there when the video ends.
void AdInitializer::ShowAppLovinAdIncentivizedGetCoins() {
    engine::LogDebug("Trying To Show AppLovin Rewarded Ads ");
    if (!CanShowAppLovinAdIncentivized()) return;
    engine::LogDebug("Showing Unity AppLovin Ads ");
    AppLovinAdHander::Instance().ShowRewardedAd(&AdInitializer::AdRewardGetCoins);
}

// Passed to the handler as the reward callback. Each call adds the coins again, with no check here
// that a video was watched, so call it only as the result of a rewarded ad.
void AdInitializer::AdRewardGetCoins() {
    // PurchaseCoinsVideoPlay: through the wallet, so the sum saturates and labels follow.
    CoinsManager::Instance().AddCoins(1000);
    engine::LogDebug("Rewarded 1000 Coins");
}

// Only writes to the log: no ad is shown and no coins are added. The three methods after it do the
// same, and the matching CanShow functions in the header return false.
void AdInitializer::ShowGoogleMobileAdIncentivizedGetCoins() {
    engine::LogDebug("Trying To Show Google Mobile Rewarded Ads ");
}
void AdInitializer::ShowUnityAdIncentivizedGetCoins() {
    engine::LogDebug("Trying To Show Unity Rewarded Ads ");
}
void AdInitializer::ShowVungleAdIncentivizedGetCoins() {
    engine::LogDebug("Trying To Show Vungle Rewarded Ads ");
}
void AdInitializer::ShowFacebookAdsGetCoins() {
    engine::LogDebug("Trying To Show Unity Rewarded Ads ");
}

// Takes the template from AdsState and not from the member of the same name, since a static method
// has no facade object to read. With no template set, it logs a warning and opens nothing.
void AdInitializer::ShowWatchVideoAdNotAvailableDialogue() {
    const auto& t = AdsState::Get().NoAdAvailableDialogue;
    if (t)
        engine::RT().Instantiate(t);
    else
        engine::LogWarning("No video dialogue: no facade has given its template");
}

// ---- Other operations

bool AdInitializer::TestInternetReachability(bool showDialogueOnNotReachable) {
    auto& rt = engine::RT();
    // Any state other than NotReachable counts as connected. This is the platform's own report,
    // not a test request, so a true result does not promise that a server can be reached.
    if (rt.app().internetReachability != engine::NetworkReachability::NotReachable) return true;
    if (showDialogueOnNotReachable) {
        const auto& t = AdsState::Get().NoInternetAvailableDialogue;
        if (t)
            rt.Instantiate(t);
        else
            engine::LogWarning("No Internet dialogue: no facade has given its template");
    }
    // The result is false whether or not a dialogue was asked for or could be opened.
    return false;
}

// The int overloads are the ones that reach analytics; the key overloads below end up here.
void AdInitializer::LogLevelStartEvent(int level) {
    AnalyticsHandler::Instance().LevelStarted(level);
}

void AdInitializer::LogLevelCompleteEvent(int level) {
    AnalyticsHandler::Instance().LevelComplete(level);
}

void AdInitializer::LogLevelFailEvent(int level) {
    AnalyticsHandler::Instance().LevelFail(level);
}

// Reads the level from the preferences and calls the int overload: a key holding 7 reports level
// 7. The value is read at the time of the call, so log before the stored level is moved on.
void AdInitializer::LogLevelStartEvent(std::string_view prefKey) {
    LogLevelStartEvent(engine::RT().prefs().GetInt(prefKey));
}

void AdInitializer::LogLevelCompleteEvent(std::string_view prefKey) {
    LogLevelCompleteEvent(engine::RT().prefs().GetInt(prefKey));
}

void AdInitializer::LogLevelFailEvent(std::string_view prefKey) {
    LogLevelFailEvent(engine::RT().prefs().GetInt(prefKey));
}

// Leaves a log line only; no ad or rating event is requested for the store.
void AdInitializer::StoreSceneEntred() {
    LogFlurryEvent("Store Scene");
}

void AdInitializer::LogFlurryEvent(const std::string& name) {
    engine::LogDebug("Trying to Log Flurry Event " + name);
}

// The brand's addresses are read from the settings at each press, so a change to them applies from
// the next press.
void AdInitializer::MoreAppsButtonPress() {
    OpenLink(KELDSettings::Instance().Brand.MoreAppURL_Android);
}
void AdInitializer::FBButtonClick() {
    OpenLink(KELDSettings::Instance().Brand.FB_URL);
}
void AdInitializer::TwitterButtonClick() {
    OpenLink(KELDSettings::Instance().Brand.Twitter_URL);
}
void AdInitializer::GPlusButtonClick() {
    OpenLink(KELDSettings::Instance().Brand.GPlus_URL);
}
// The address is held by reference, not copied, and is logged before OpenLink so that an address
// refused by the gate still shows in the log.
void AdInitializer::YoutubeButtonClick() {
    const std::string& url = KELDSettings::Instance().Brand.Youtube_URL;
    engine::LogDebug("Opening Youtube " + url);
    OpenLink(url);
}
void AdInitializer::InstagramButtonClick() {
    const std::string& url = KELDSettings::Instance().Brand.Instagram_URL;
    engine::LogDebug("Opening Instagram " + url);
    OpenLink(url);
}
// Unlike the brand links, this address comes from AdsState.
void AdInitializer::PrivacyPolicyButtonPress() {
    const std::string& url = AdsState::Get().PrivacyDialogueURL;
    engine::LogDebug("Opening URL " + url);
    OpenLink(url);
}
// The two parts are joined with nothing between them, so StoreDetailsPageURL must already end
// where the package name can follow directly.
void AdInitializer::RateUsButtonPress() {
    auto& s = KELDSettings::Instance();
    OpenLink(s.StoreDetailsPageURL + s.ANDROID_PACKAGE);
}
// The result is dropped: in a scene without a daily-reward screen the press does nothing.
void AdInitializer::DailyRewardButtonClick() {
    adcalls::OpenDailyRewardScreen();
}

// The identifier, version and product name come from KELDSettings, not from a query to the
// platform.
std::string AdInitializer::GetbundleIdentifier() {
    return KELDSettings::getANDROID_PACKAGE();
}
std::string AdInitializer::GetbundleVersion() {
    return KELDSettings::getBUNDLE_VERSION();
}
std::string AdInitializer::GetproductName() {
    return KELDSettings::getNAME();
}

// An instance method, registered through Add in Operations(); the work is left to the handler.
void AdInitializer::AppTrackingTransparencyCheckiOS() {
    iOSATTHandler::Instance().AppTrackingTransparencyCheckiOS();
}

void AdInitializer::InitializeNotificationsHandler() {
    adcalls::StartLocalNotifications();
}

const engine::OperationTable* AdInitializer::Operations() const {
    // Wraps a static function without parameters as a handler that ignores the component and the
    // value. The function pointer is captured by copy, so the handler stays valid after `call` is
    // gone.
    auto call = [](void (*fn)()) {
        return [fn](engine::Component&, const engine::Value&) { fn(); };
    };
    // Built on the first call and then shared by all facade objects, which keeps the returned
    // pointer valid. The entries must therefore not capture `this`. Bindings find an operation by
    // its string, so renaming a method must leave the string as it is.
    static const auto table =
        engine::OperationTable()
            .Add("ShowGameStartedAddNonStatic", &AdInitializer::ShowGameStartedAddNonStatic)
            .Add("ShowStartButtonPressAddNonStatic",
                 &AdInitializer::ShowStartButtonPressAddNonStatic)
            .Add("ShowSelectionScreenEntredAdNonStatic",
                 &AdInitializer::ShowSelectionScreenEntredAdNonStatic)
            .Add("ShowGamePlayStartAddNonStatic", &AdInitializer::ShowGamePlayStartAddNonStatic)
            .Add("ShowGamePausedAddNonStatic", &AdInitializer::ShowGamePausedAddNonStatic)
            .Add("ShowGameCompleteScreenAddNonStatic",
                 &AdInitializer::ShowGameCompleteScreenAddNonStatic)
            .Add("ShowGameFaillScreenAddNonStatic", &AdInitializer::ShowGameFaillScreenAddNonStatic)
            .Add("ShowBackToMainMenuScreenAddNonStatic",
                 &AdInitializer::ShowBackToMainMenuScreenAddNonStatic)
            .Add("HideBannerViewNonStatic", &AdInitializer::HideBannerViewNonStatic)
            .Add("AppTrackingTransparencyCheckiOS", &AdInitializer::AppTrackingTransparencyCheckiOS)
            .Add("InitializeNotificationsHandler", &AdInitializer::InitializeNotificationsHandler)
            // The static operations too, so editor bindings and scripts can reach every one.
            .AddHandler("ShowGameStartedAdd", call(&AdInitializer::ShowGameStartedAdd))
            .AddHandler("ShowStartButtonPressAdd", call(&AdInitializer::ShowStartButtonPressAdd))
            .AddHandler("ShowSelectionScreenEntredAd",
                        call(&AdInitializer::ShowSelectionScreenEntredAd))
            .AddHandler("ShowGamePlayStartAdd", call(&AdInitializer::ShowGamePlayStartAdd))
            .AddHandler("ShowGamePausedAdd", call(&AdInitializer::ShowGamePausedAdd))
            .AddHandler("ShowGameCompleteScreenAdd",
                        call(&AdInitializer::ShowGameCompleteScreenAdd))
            .AddHandler("ShowGameFaillScreenAdd", call(&AdInitializer::ShowGameFaillScreenAdd))
            .AddHandler("ShowBackToMainMenuScreenAdd",
                        call(&AdInitializer::ShowBackToMainMenuScreenAdd))
            .AddHandler("ShowMainMenuExitDialogueAdd",
                        call(&AdInitializer::ShowMainMenuExitDialogueAdd))
            .AddHandler("ShowGameplayExitDialogueAdd",
                        call(&AdInitializer::ShowGameplayExitDialogueAdd))
            .AddHandler("ShowBannerView", call(&AdInitializer::ShowBannerView))
            .AddHandler("HideBannerView", call(&AdInitializer::HideBannerView))
            .AddHandler("StartGamePlay", call(&AdInitializer::StartGamePlay))
            .AddHandler("ShowAppLovinAdIncentivizedGetCoins",
                        call(&AdInitializer::ShowAppLovinAdIncentivizedGetCoins))
            .AddHandler("LoadAppLovinAdIncentivized",
                        call(&AdInitializer::LoadAppLovinAdIncentivized))
            .AddHandler("ShowWatchVideoAdNotAvailableDialogue",
                        call(&AdInitializer::ShowWatchVideoAdNotAvailableDialogue))
            .AddHandler("MoreAppsButtonPress", call(&AdInitializer::MoreAppsButtonPress))
            .AddHandler("FBButtonClick", call(&AdInitializer::FBButtonClick))
            .AddHandler("TwitterButtonClick", call(&AdInitializer::TwitterButtonClick))
            .AddHandler("GPlusButtonClick", call(&AdInitializer::GPlusButtonClick))
            .AddHandler("YoutubeButtonClick", call(&AdInitializer::YoutubeButtonClick))
            .AddHandler("InstagramButtonClick", call(&AdInitializer::InstagramButtonClick))
            .AddHandler("PrivacyPolicyButtonPress", call(&AdInitializer::PrivacyPolicyButtonPress))
            .AddHandler("RateUsButtonPress", call(&AdInitializer::RateUsButtonPress))
            .AddHandler("DailyRewardButtonClick", call(&AdInitializer::DailyRewardButtonClick))
            .AddHandler("StoreSceneEntred", call(&AdInitializer::StoreSceneEntred))
            .AddHandler("LogFlurryEvent", [](engine::Component&, const engine::Value& v) {
                // The one entry that uses the bound value: it is turned into text and becomes the
                // event name.
                LogFlurryEvent(engine::ValueToString(v));
            });
    return &table;
}

}  // namespace game
