// The facade's start-up: the first facade of a process applies the frame settings, reads the ad
// configuration, copies the identifiers, decides the notice dialogues and starts the networks
// and analytics; any later one only becomes the static instance. A failure anywhere in the
// start-up leaves the game running without ads.
#include <exception>

#include "engine/Text.h"
#include "game/ads/AdCrossCalls.h"
#include "game/ads/AdInitializer.h"
#include "game/ads/AdLogText.h"
#include "game/ads/documents/AdvertisementHandler.h"
#include "game/ads/networks/AnalyticsHandler.h"
#include "game/ads/networks/AppLovinManifestEditor.h"
#include "game/ads/timing/BannerDisplayManager.h"
#include "game/ads/KELDSettings.h"
#include "game/ads/networks/iOSATTHandler.h"
#include "game/progress/levels/LevelProgress.h"
#include "game/progress/store/Constants.h"
#include "game/progress/store/PrefKeys.h"
#include "game/shell/KELDGameplaySettings.h"

namespace game {

namespace {

std::string TrueFalse(bool b) {
    return b ? "True" : "False";
}

}  // namespace

// The start-up is one chain of direct calls: the handler's load calls AdFileDidLoaded, which has
// the handler read the brand, which ends in InitializeAndLoadAllAds. The static instance is set
// first because the last steps of that chain reach the facade through Instance().
void AdInitializer::Awake() {
    engine::LogDebug("****************** Advertisement Start ******************");
    auto& ads = AdsState::Get();
    ads.intance = this;
    // The templates outlive this facade: dialogues asked for after its scene must still open.
    if (IconAdGO) ads.IconAdGO = IconAdGO;
    // A facade whose template is unset keeps the one an earlier facade left, so the dialogue can
    // still be opened.
    if (NoInternetAvailableDialogue) ads.NoInternetAvailableDialogue = NoInternetAvailableDialogue;
    if (NoAdAvailableDialogue) ads.NoAdAvailableDialogue = NoAdAvailableDialogue;
    // It is LoadAds, near the end of the chain, that sets this flag. A start-up that throws before
    // that point leaves it false, and the Awake of the next facade runs the whole start-up again.
    if (ads.initialized) return;
    try {
        InitializeSettings();
        // The first call creates the handler and runs its StartupLoad, so the stored configuration
        // is in place before the settings' text asset is read over it.
        AdvertisementHandler::GetInstance();
        engine::LogDebug("Tryng Onlien File Read");
        // A text asset that does not parse throws through this call into the handlers below,
        // before any identifier is copied or any network started.
        AdvertisementHandler::GetInstance().LoadAdvertisementSettingsOffline();
        engine::LogDebug("Ads Are Initialized " + TrueFalse(ads.initialized));
    } catch (const std::exception& e) {
        engine::LogError("Error Initializing Ads");
        engine::LogDebug(e.what());
    } catch (...) {
        engine::LogError("Error Initializing Ads");
    }
}

// Looks for an existing manager first, so the facade of a later scene does not add a second one.
void AdInitializer::Start() {
    auto& rt = runtime();
    if (rt.FindObjectOfType<BannerDisplayManager>(true)) return;
    auto* o = rt.CreateObject("BannerDisplayManager");
    o->AddComponent<BannerDisplayManager>()->Display = BannerDisplay::Show;
}

void AdInitializer::OnApplicationPause(bool paused) {
    AppLovinAdHander::Instance().ApplicationPauseChanged(paused);
}

// Runs ahead of the ad documents, so the frame rate and the level count hold even when the
// configuration fails afterwards. It shares Awake's try block: an exception here also skips the
// ads.
void AdInitializer::InitializeSettings() {
    engine::LogDebug("Initializing Frame Rate");
    auto& rt = runtime();
    rt.quality().vSyncCount = KELDGameplaySettings::getvSyncType();
    rt.app().targetFrameRate = KELDGameplaySettings::getTargetFrameRate();
    LevelProgress::Instance().SetTotalLevels(KELDGameplaySettings::getTotalNoOfLevels());
}

// Called by LoadAdvertisementSettingsOffline once the configuration step is over, also when there
// was no text asset to read. Control goes back to the handler, whose brand step then calls
// InitializeAndLoadAllAds.
void AdInitializer::AdFileDidLoaded() {
    // InitializeApplicationBrand: the brand the configuration names.
    auto& handler = AdvertisementHandler::GetInstance();
    handler.GetBrandDetailOffline(handler.ApplicationBrandNameSTR);
}

// The identifiers must be copied first, since LoadAds hands the facade's fields to the networks.
// Both steps come after the configuration and the brand so that changes those made to the settings
// in memory are picked up.
void AdInitializer::InitializeAndLoadAllAds() {
    engine::LogDebug("Will Initialize ads now");
    InitializeIdsStatic();
    engine::LogDebug("All Ad Ids Are Initialized");
    LoadAdsStatic();
    engine::LogDebug("All Ads Are Loaded");
}

// Without a facade this step and LoadAdsStatic do nothing, and LoadAds does not set the
// initialized flag.
void AdInitializer::InitializeIdsStatic() {
    if (AdInitializer* f = Instance()) f->InitializeIds();
}

void AdInitializer::LoadAdsStatic() {
    if (AdInitializer* f = Instance()) f->LoadAds();
}

// Takes a snapshot: a setting changed after this call does not reach the facade's fields. The ad
// delay and the AdColony identifiers go to shared state instead of the facade, so they can be read
// without it.
void AdInitializer::InitializeIds() {
    auto& s = KELDSettings::Instance();
    FLURRY_API_ANDROID = s.FLURRY_API_ANDROID;
    FLURRY_API_IOS = s.FLURRY_API_IOS;
    AdsState::Get().AD_SHOW_DELAY = s.AD_SHOW_DELAY;
    engine::LogDebug("Delay in Ads" + engine::text::FormatFloat(s.AD_SHOW_DELAY));
    // From here on, fields without a platform in their name receive the Android identifiers.
    UNITY_ADS = s.UNITY_ADS_ANDROID;
    UNITY_PROJECT_ID = s.UNITY_PROJECT_ID_ANDROID;
    adUnitIdAppOpen = s.AD_UNIT_ID_APP_OPEN_ANDROID;
    adUnitIDBannerId = s.AD_UNIT_ID_BANNER_ANDROID;
    adUnitIdIntestetial = s.AD_UNIT_ID_INTERSTETIAL_ANDROID;
    adUnitIdNative = s.AD_UNIT_ID_NATIVE_ANDROID;
    adUnitIdRewarded = s.AD_UNIT_ID_REWARDED_ANDROID;
    adUnitIdRewardedIntestetial = s.AD_UNIT_ID_REWARDED_INTER_ANDROID;
    auto& constants = Constants::Get();
    constants.AppID = s.ADCOLONY_APP_ID_ANDROID;
    constants.InterstitialZoneID = s.ADCOLONY_APP_ZONE_ID_ANDROID;
    engine::LogDebug("InterstitialZoneID ID " + constants.InterstitialZoneID);
    AppLovinBannerAdUnitID = s.APPLOVIN_BANNER_ADUNIT_ID_ANDROID;
    AppLovinInterstetialAdUnitID = s.APPLOVIN_INTERSTETIAL_ADUNIT_ID_ANDROID;
    AppLovinRewardedAdUnitID = s.APPLOVIN_REWARDED_ADUNIT_ID_ANDROID;
    AppLovinAppOpenUnitID = s.APPLOVIN_APPOPEN_ADUNIT_ID_ANDROID;
    facebookBannerPlacementID = s.FACEBOOK_BANNER_PLACEMENT_ID_ANDROID;
    facebookInterPlacementID = s.FACEBOOK_INTER_PLACEMENT_ID_ANDROID;
    facebookRewardedPlacementID = s.FACEBOOK_REWARDED_PLACEMENT_ID_ANDROID;
}

void AdInitializer::LoadAds() {
    auto& ads = AdsState::Get();
    if (ads.initialized) return;  // once per process
    auto& prefs = runtime().prefs();

    // Keys are masked; ad unit ids are no secret.
    engine::LogDebug("Register Flurry Android ID  With " + MaskKey(FLURRY_API_ANDROID));
    engine::LogDebug("Register Unity Ads ID  With " + UNITY_ADS);
    engine::LogDebug("Register AppLovin Interstitial ID  With " + AppLovinInterstetialAdUnitID);
    engine::LogDebug("Register AppLovin Rewarded ID  With " + AppLovinRewardedAdUnitID);
    engine::LogDebug("Register AppLovin Banner ID  With " + AppLovinBannerAdUnitID);
    engine::LogDebug("Register AppLovin AppOpen ID  With " + AppLovinAppOpenUnitID);
    // Set before the dialogues and networks, so a failure further down is not retried by the next
    // facade. A second run would also advance the stored dialogue counters twice in one process.
    ads.initialized = true;

    // Update dialogue.
    const int b = prefs.GetInt(PrefKeys::UpdateDialogueSkip);
    if (ads.ShouldShowUpdateDialogue) {
        if (ads.UpdateDialogueSkipCount != 0) {
            // With a skip count of 2, the stored value goes 0, 1, 2 over two starts that suppress
            // the dialogue. The third start finds 2, resets it to 0 and lets the version check
            // decide.
            if (b < ads.UpdateDialogueSkipCount) {
                ads.ShouldShowUpdateDialogue = false;
                prefs.SetInt(PrefKeys::UpdateDialogueSkip, b + 1);
            } else {
                prefs.SetInt(PrefKeys::UpdateDialogueSkip, 0);
            }
        }
        // Tested again because the skip count may just have cleared it. The counter has already
        // been reset by now, even if the version check then turns the dialogue off.
        if (ads.ShouldShowUpdateDialogue) {
            float version = 0;
            if (!engine::text::TryParseFloat(engine::text::Trim(KELDSettings::getBUNDLE_VERSION()),
                                             version))
                engine::LogWarning("BUNDLE_VERSION '" + KELDSettings::getBUNDLE_VERSION() +
                                   "' is no decimal number; read as 0");
            // Only a strictly newer version counts: 1.5 against an installed 1.4 shows the
            // dialogue, 1.5 against 1.5 does not. With an unreadable installed version, taken as
            // 0, every positive version counts as newer.
            ads.ShouldShowUpdateDialogue = ads.UpdateDialogueVersion > version;
        }
    }

    // Privacy dialogue.
    if (ads.ShouldShowPrivacyDialogue) {
        engine::LogDebug("Show Privacy Policy");
        // The preference is written when the dialogue is decided, not when it is answered, so the
        // next start finds 1 and does not ask for it again.
        if (prefs.GetInt(PrefKeys::PrivacyPolicy) == 0) {
            ads.WillShowPrivacyDialogue = true;
            prefs.SetInt(PrefKeys::PrivacyPolicy, 1);
        }
    }
    // When the privacy dialogue is due, neither the tracking check nor the notifications are
    // started here.
    if (!ads.WillShowPrivacyDialogue) {
        engine::LogDebug("Privacy Policy Will Not Show");
        AppTrackingTransparencyCheckiOS();
        InitializeNotificationsHandler();
    }

    // Information dialogue: each version once.
    if (ads.ShouldShowInformationDialogue) {
        const std::string key = PrefKeys::InformationVersion(ads.InformationDialogueVersion);
        engine::LogRoutineError("Getting " + key);
        if (prefs.GetInt(key) != 0) {
            ads.WillShowInformationDialogue = false;
        } else {
            ads.WillShowInformationDialogue = true;
            prefs.SetInt(key, 1);
        }
    } else {
        engine::LogError("Dont Show");
    }

    // Copied only now, after the skip count and the version check have both had their say.
    ads.WillShowUpdateDialogueOnMainMenu = ads.ShouldShowUpdateDialogue;
    engine::LogDebug("Final Show Update Dialogue Values | " +
                     TrueFalse(ads.ShouldShowUpdateDialogue) + " | " +
                     engine::text::FormatFloat(ads.UpdateDialogueVersion) + " | " +
                     ads.UpdateDialogueText + " | " + std::to_string(ads.UpdateDialogueSkipCount));
    engine::LogDebug("Current Version " + KELDSettings::getBUNDLE_VERSION() +
                     "Latest Live Version " + engine::text::FormatFloat(ads.UpdateDialogueVersion) +
                     " SavedSkipCount " + std::to_string(b));

    engine::LogDebug("AppLovin Init 1");
    AppLovinManifestEditor::GenerateManifest();
    // Uses the identifiers InitializeIds copied. An exception here goes to Awake's handlers, and
    // analytics below is then not started.
    AppLovinAdHander::Instance().Initialize(AppLovinManifestEditor::GetSelectedBrandAppLovinID(),
                                            AppLovinBannerAdUnitID, AppLovinInterstetialAdUnitID,
                                            AppLovinRewardedAdUnitID, AppLovinAppOpenUnitID);
    engine::LogDebug("Adinitializer Initialized " + TrueFalse(ads.initialized));

    engine::LogDebug("Registring unity analytics with " + UNITY_PROJECT_ID);
    engine::LogDebug("Return From Here");
    AnalyticsHandler::Instance().Init();
}

}  // namespace game
