/*
 * Drives the ad SDK by events: initialising it leads to one setup step per format, which registers
 * listeners and then asks for the first ad. From there the listeners keep things going, recording
 * each outcome in the format's status and, for interstitial and rewarded ads, requesting the next
 * one after a close or a failed display. The show methods ask the SDK whether an ad is ready and
 * whether the screen is free, then mark the format as shown before calling it. That mark blocks
 * reloads, app-open ads and the banner until a closing or failure event replaces it.
 */
#include "game/ads/networks/AppLovinAdHander.h"

#include "engine/Runtime.h"
#include "game/ads/AdLogText.h"

namespace game {

namespace {

using kits::AdFormat;
using kits::AdSdk;

std::string Code(const kits::ErrorInfo& e) {
    return std::to_string(e.Code);
}

}  // namespace

// The listeners below capture nothing and look the handler up through this call each time they
// run, so none of them holds a pointer to it.
AppLovinAdHander& AppLovinAdHander::Instance() {
    return engine::RT().State<AppLovinAdHander>();
}

void AppLovinAdHander::Initialize(const std::string& sdkKey, const std::string& bannerId,
                                  const std::string& interstitialId, const std::string& rewardedId,
                                  const std::string& appOpenId) {
    // The unit ids must be stored before the SDK starts, because the setup steps run from its
    // initialized event and read them from these fields.
    BannerAdUnitId = bannerId;
    InterstitialAdUnitId = interstitialId;
    RewardedAdUnitId = rewardedId;
    AppOpenAdUnitId = appOpenId;
    engine::LogDebug("AppLovin Banner Ad Unit " + bannerId);
    engine::LogDebug("AppLovin Interstitial Ad Unit " + interstitialId);
    engine::LogDebug("AppLovin Rewarded Ad Unit " + rewardedId);
    auto& sdk = AdSdk::Instance();
    // A second call may replace the ids and the key but must not add a second listener:
    // OnSdkInitialized would then run twice per event and register every format's listeners again,
    // doubling each reload and banner call.
    if (!sdkListening_) {
        sdkListening_ = true;
        sdk.OnSdkInitializedEvent.AddListener([] { Instance().OnSdkInitialized(); });
    }
    sdk.SetSdkKey(sdkKey);
    engine::LogDebug("AppLovin SDK key " + MaskKey(sdkKey));
    sdk.InitializeSdk();
}

// Each setup step adds its listeners before its first load, so even an immediate answer from the
// SDK finds them in place.
void AppLovinAdHander::OnSdkInitialized() {
    engine::LogDebug("AppLovin SDK Initialized");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    InitializeAppOpenAds();
}

// ---- Interstitial

void AppLovinAdHander::InitializeInterstitialAds() {
    auto& ev = AdSdk::Instance().Events(AdFormat::Interstitial);
    ev.OnAdLoadedEvent.AddListener([](const std::string&, const kits::AdInfo&) {
        Instance().interStatus = AdStatus::Loaded;
        engine::LogDebug("Interstitial loaded");
    });
    ev.OnAdLoadFailedEvent.AddListener([](const std::string&, const kits::ErrorInfo& e) {
        Instance().interStatus = AdStatus::LoadedFailed;
        engine::LogDebug("Interstitial failed to load with error code: " + Code(e));
    });
    // A failed display leaves nothing on screen, so the next ad is requested at once; a failed
    // load, by contrast, only records its state and starts no retry here.
    ev.OnAdDisplayFailedEvent.AddListener(
        [](const std::string&, const kits::ErrorInfo& e, const kits::AdInfo&) {
            auto& h = Instance();
            h.interStatus = AdStatus::DisplayFailed;
            engine::LogDebug("Interstitial failed to display with error code: " + Code(e));
            h.LoadInterstitial();
        });
    ev.OnAdHiddenEvent.AddListener([](const std::string&, const kits::AdInfo&) {
        auto& h = Instance();
        // The status has to leave Shown before the reload, since LoadInterstitial returns early
        // while it still reads Shown and no further ad would be requested.
        h.interStatus = AdStatus::Closed;
        engine::LogDebug("Interstitial dismissed");
        h.LoadInterstitial();
    });
    LoadInterstitial();
}

bool AppLovinAdHander::IsInterstitialReady() const {
    return AdSdk::Instance().IsInterstitialReady(InterstitialAdUnitId);
}

void AppLovinAdHander::LoadInterstitial() {
    // The ad on screen keeps its state (the app-open rule reads it); it reloads when it closes.
    if (interStatus == AdStatus::Shown) {
        engine::LogDebug("Interstitial on screen, load waits for its close");
        return;
    }
    interStatus = AdStatus::Loading;
    AdSdk::Instance().LoadInterstitial(InterstitialAdUnitId);
}

// A refused show only writes to the log: it changes no status and starts no load. Readiness comes
// from the SDK, not from interStatus.
void AppLovinAdHander::ShowInterstitial() {
    engine::LogDebug("Trying To Show Inter");
    if (!IsInterstitialReady()) {
        engine::LogDebug("Inter Add Not Ready");
        return;
    }
    if (AnyFullScreenOpen()) {
        engine::LogDebug("Inter Add Not Shown, another ad is on screen");
        return;
    }
    engine::LogDebug("Inter Add Ready");
    // Set before the SDK call, so that a failure reported during that call overwrites Shown
    // instead of being overwritten by it.
    interStatus = AdStatus::Shown;
    AdSdk::Instance().ShowInterstitial(InterstitialAdUnitId);
}

// ---- Rewarded

void AppLovinAdHander::InitializeRewardedAds() {
    // Must precede the LoadRewardedAd call at the end of this method, which refuses to load while
    // the flag is false.
    isRewardedInitialized = true;
    auto& ev = AdSdk::Instance().Events(AdFormat::Rewarded);
    ev.OnAdLoadedEvent.AddListener([](const std::string&, const kits::AdInfo&) {
        Instance().rewardedStatus = AdStatus::Loaded;
        engine::LogDebug("Rewarded ad loaded");
    });
    ev.OnAdLoadFailedEvent.AddListener([](const std::string&, const kits::ErrorInfo& e) {
        Instance().rewardedStatus = AdStatus::LoadedFailed;
        engine::LogDebug("Rewarded ad failed to load with error code: " + Code(e));
    });
    ev.OnAdDisplayFailedEvent.AddListener(
        [](const std::string&, const kits::ErrorInfo& e, const kits::AdInfo&) {
            auto& h = Instance();
            h.rewardedStatus = AdStatus::DisplayFailed;
            // A show that never played earns nothing, whatever arrives later.
            h.rewardShowOpen_ = false;
            h.rewardAdCallBack = nullptr;
            engine::LogDebug("Rewarded ad failed to display with error code: " + Code(e));
            h.LoadRewardedAd();
        });
    ev.OnAdDisplayedEvent.AddListener(
        [](const std::string&, const kits::AdInfo&) { engine::LogDebug("Rewarded ad displayed"); });
    ev.OnAdClickedEvent.AddListener(
        [](const std::string&, const kits::AdInfo&) { engine::LogDebug("Rewarded ad clicked"); });
    ev.OnAdHiddenEvent.AddListener([](const std::string&, const kits::AdInfo&) {
        auto& h = Instance();
        h.rewardedStatus = AdStatus::Closed;
        // The callback stays stored here, unlike after a failed display, because the reward may be
        // reported just after the close. Recording the frame keeps that short window open.
        h.rewardShowOpen_ = false;
        h.rewardClosedFrame_ = engine::RT().time().frameCount;
        engine::LogDebug("Rewarded ad dismissed");
        h.LoadRewardedAd();
    });
    ev.OnAdReceivedRewardEvent.AddListener(
        [](const std::string&, const kits::Reward&, const kits::AdInfo&) {
            engine::LogDebug("Rewarded ad received reward");
            Instance().GrantReward();
        });
    LoadRewardedAd();
}

// If a show closes in frame 500, a reward reported later in frame 500 is still accepted, while one
// in frame 501 is not. The initial frame value of -1 stands for no close so far.
bool AppLovinAdHander::RewardMayArrive() const {
    return rewardShowOpen_ || rewardClosedFrame_ == engine::RT().time().frameCount;
}

void AppLovinAdHander::GrantReward() {
    if (!RewardMayArrive()) {
        // A late or stray notification: the show it belonged to is over.
        rewardAdCallBack = nullptr;
        engine::LogWarning("Rewarded ad reward with no show open; nothing paid");
        return;
    }
    // Empty when this show has already paid or was started without a callback; both end quietly.
    if (!rewardAdCallBack) return;
    // Cleared first: a second reward notification of the same show, or a callback that starts a
    // new show, must not pay twice.
    OnSuccessfullRewardedAd callback = std::move(rewardAdCallBack);
    // A moved-from std::function is valid but its content is unspecified, so it is emptied
    // explicitly; otherwise the check above could let a repeated notification through.
    rewardAdCallBack = nullptr;
    callback();
}

bool AppLovinAdHander::IsRewardedAdReady() const {
    return AdSdk::Instance().IsRewardedAdReady(RewardedAdUnitId);
}

void AppLovinAdHander::LoadRewardedAd() {
    if (!isRewardedInitialized) {
        engine::LogDebug(" Rewarded Not Initialized, Cannot Load ");
        return;
    }
    // Loading now would overwrite Shown, and the app-open check would no longer see the rewarded
    // ad through its status.
    if (rewardedStatus == AdStatus::Shown) {
        engine::LogDebug("Rewarded ad on screen, load waits for its close");
        return;
    }
    rewardedStatus = AdStatus::Loading;
    AdSdk::Instance().LoadRewardedAd(RewardedAdUnitId);
}

// When the show is refused, the callback passed in is dropped without being called, and the caller
// gets no result. It is stored only after both checks, so a refused request cannot replace the
// callback of a show still running.
void AppLovinAdHander::ShowRewardedAd(OnSuccessfullRewardedAd callback) {
    engine::LogDebug("Trying To Show Rewarded Add");
    if (!IsRewardedAdReady()) {
        engine::LogDebug("Rewarded Add Not Ready");
        return;
    }
    if (AnyFullScreenOpen()) {
        engine::LogDebug("Rewarded Add Not Shown, another ad is on screen");
        return;
    }
    rewardAdCallBack = std::move(callback);
    engine::LogDebug("Rewarded Add Ready");
    rewardedStatus = AdStatus::Shown;
    // Opens the reward window before the SDK is called, so an event raised during that call is
    // judged against this show. A close or a failed display ends it.
    rewardShowOpen_ = true;
    AdSdk::Instance().ShowRewardedAd(RewardedAdUnitId);
}

// ---- Banner

void AppLovinAdHander::InitializeBannerAds() {
    isBannerAdLoaded = false;
    // LoadBanner checks this flag, so it is set before the load at the end; the banner is created
    // and coloured before that load too.
    isBannerInitialized = true;
    auto& sdk = AdSdk::Instance();
    auto& ev = sdk.Events(AdFormat::Banner);
    ev.OnAdLoadedEvent.AddListener([](const std::string&, const kits::AdInfo&) {
        auto& h = Instance();
        engine::LogDebug("Banner ad loaded");
        h.isBannerAdLoaded = true;
        // Each successful load also asks for the banner to be shown; ShowBanner itself refuses
        // while an app-open ad is up.
        h.ShowBanner();
    });
    ev.OnAdLoadFailedEvent.AddListener([](const std::string&, const kits::ErrorInfo& e) {
        engine::LogDebug("Banner ad failed to load with error code: " + Code(e));
        Instance().isBannerAdLoaded = false;
    });
    ev.OnAdClickedEvent.AddListener(
        [](const std::string&, const kits::AdInfo&) { engine::LogDebug("Banner ad clicked"); });
    sdk.CreateBanner(BannerAdUnitId, kits::BannerPosition::TopCenter);
    sdk.SetBannerBackgroundColor(BannerAdUnitId, engine::Color::Black());
    LoadBanner();
}

void AppLovinAdHander::LoadBanner() {
    if (!isBannerInitialized) {
        engine::LogDebug(" Bannor Not Initialized, Cannot Load ");
        return;
    }
    AdSdk::Instance().LoadBanner(BannerAdUnitId);
}

void AppLovinAdHander::ShowBanner() {
    engine::LogDebug("Trying To Show Banner");
    // Returning here leaves isBannerShown as it was. The app-open listeners call ShowBanner again
    // once that ad closes or fails, which brings the banner back.
    if (appOpenStatus == AdStatus::Shown) return;
    isBannerShown = true;
    AdSdk::Instance().ShowBanner(BannerAdUnitId);
}

void AppLovinAdHander::HideBanner() {
    isBannerShown = false;
    engine::LogDebug("Hide Banner");
    AdSdk::Instance().HideBanner(BannerAdUnitId);
}

// ---- App-open

void AppLovinAdHander::InitializeAppOpenAds() {
    engine::LogDebug("Initializing AppOpen");
    auto& ev = AdSdk::Instance().Events(AdFormat::AppOpen);
    ev.OnAdHiddenEvent.AddListener([](const std::string&, const kits::AdInfo&) {
        auto& h = Instance();
        engine::LogDebug("AppOpen Dismissed");
        // Must come before ShowBanner, whose guard would otherwise still read Shown and keep the
        // banner hidden. The reload calls the SDK directly, so the status stays Closed until a
        // load event arrives.
        h.appOpenStatus = AdStatus::Closed;
        AdSdk::Instance().LoadAppOpenAd(h.AppOpenAdUnitId);
        h.ShowBanner();
    });
    ev.OnAdLoadedEvent.AddListener([](const std::string&, const kits::AdInfo&) {
        engine::LogDebug("AppOpen Loaded");
        Instance().appOpenStatus = AdStatus::Loaded;
    });
    ev.OnAdLoadFailedEvent.AddListener([](const std::string&, const kits::ErrorInfo&) {
        auto& h = Instance();
        engine::LogDebug("AppOpen Load Failed");
        h.appOpenStatus = AdStatus::LoadedFailed;
        h.ShowBanner();
    });
    // No reload starts from here; the next return to the foreground requests one if no app-open ad
    // is ready.
    ev.OnAdDisplayFailedEvent.AddListener(
        [](const std::string&, const kits::ErrorInfo&, const kits::AdInfo&) {
            auto& h = Instance();
            engine::LogDebug("AppOpen Display Failed");
            h.appOpenStatus = AdStatus::DisplayFailed;
            h.ShowBanner();
        });
    // The banner goes only once the ad is really displayed. Between the show request and this
    // event, the Shown status already stops ShowBanner from bringing it up.
    ev.OnAdDisplayedEvent.AddListener([](const std::string&, const kits::AdInfo&) {
        engine::LogDebug("AppOpen Displayed");
        Instance().HideBanner();
    });
    ev.OnAdClickedEvent.AddListener(
        [](const std::string&, const kits::AdInfo&) { engine::LogDebug("AppOpen Clicked"); });
    LoadAppOpenInterstitial();
}

void AppLovinAdHander::LoadAppOpenInterstitial() {
    if (appOpenStatus == AdStatus::Shown) {
        engine::LogDebug("AppOpen on screen, load waits for its close");
        return;
    }
    engine::LogDebug("Loading AppOpen");
    appOpenStatus = AdStatus::Loading;
    AdSdk::Instance().LoadAppOpenAd(AppOpenAdUnitId);
}

// Both the stored states and the SDK's own answer must be clear. The first two tests also name the
// blocking format in the log; the third covers an app-open ad that is itself still open.
bool AppLovinAdHander::CanShowAppOpenAd() const {
    if (interStatus == AdStatus::Shown) {
        engine::LogDebug(" Cannot Show AppOpen Ad This Time, Inter already showing ");
        return false;
    }
    if (rewardedStatus == AdStatus::Shown) {
        engine::LogDebug(" Cannot Show AppOpen Ad This Time, Rewarded already showing ");
        return false;
    }
    if (AnyFullScreenOpen()) {
        engine::LogDebug(" Cannot Show AppOpen Ad This Time, another ad already showing ");
        return false;
    }
    if (AdSdk::Instance().IsAppOpenAdReady(AppOpenAdUnitId)) {
        engine::LogDebug("Can Show App Open Add");
        return true;
    }
    return false;
}

void AppLovinAdHander::ShowAppOpenAd() {
    engine::LogDebug("Trying To Show AppOpen");
    if (!CanShowAppOpenAd()) {
        engine::LogDebug("AppOpen Add Not Ready");
        return;
    }
    engine::LogDebug("AppOpen Add Showing");
    // ShowBanner reads this status, so from here on a banner that finishes loading stays off the
    // screen.
    appOpenStatus = AdStatus::Shown;
    AdSdk::Instance().ShowAppOpenAd(AppOpenAdUnitId);
}

bool AppLovinAdHander::AnyFullScreenOpen() const {
    // The SDK's own answer, as for readiness: a stored state can be stale after a network change.
    return AdSdk::Instance().AnyFullScreenOpen();
}

// Acts only on the return to the foreground: a ready ad is shown, otherwise one is requested for a
// later return. Coming back while an interstitial or rewarded ad is marked Shown adds nothing on
// top, as CanShowAppOpenAd refuses.
void AppLovinAdHander::ApplicationPauseChanged(bool pauseStatus) {
    if (pauseStatus) return;
    if (AdSdk::Instance().IsAppOpenAdReady(AppOpenAdUnitId))
        ShowAppOpenAd();
    else
        LoadAppOpenInterstitial();
}

void AppLovinAdHander::ShowApplovinDubuger() {
    AdSdk::Instance().ShowMediationDebugger();
}

// ---- Rewarded interstitial (never started)

void AppLovinAdHander::LoadRewardedInterstitialAd() {
    if (!isRewardedInterInitialized) {
        engine::LogDebug(" RewardedInter Not Initialized, Cannot Load ");
        return;
    }
}

bool AppLovinAdHander::IsRewardedInterstitialAdReady() const {
    return false;
}

void AppLovinAdHander::ShowRewardedInterstitialAd(OnSuccessfullRewardedAd callback) {
    if (!IsRewardedInterstitialAdReady()) return;
    rewardInterCallBack_ = std::move(callback);
}

}  // namespace game
