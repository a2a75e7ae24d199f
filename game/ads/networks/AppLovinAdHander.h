#pragma once
// The one ad network the app carries, in front of the ad SDK: it starts the SDK with the brand's
// key, keeps an interstitial, a rewarded video and an app-open ad loaded plus a banner, tracks the
// state of each, and applies the app-open rules (never over another full-screen ad; the banner
// hides while an app-open ad is up). One instance per process, tied to no scene.
#include <cstdint>
#include <functional>
#include <string>

#include "kits/adsdk/AdSdk.h"

namespace game {

enum class AdStatus : int32_t {
    NONE = 0,
    Loading = 1,
    Loaded = 2,
    LoadedFailed = 3,
    DisplayFailed = 4,
    Shown = 5,
    Closed = 6,
    Destroyed = 7,
};

using OnSuccessfullRewardedAd = std::function<void()>;

class AppLovinAdHander {
public:
    static AppLovinAdHander& Instance();

    AdStatus appOpenStatus = AdStatus::NONE;
    AdStatus interStatus = AdStatus::NONE;
    AdStatus rewardedStatus = AdStatus::NONE;
    bool isBannerAdLoaded = false;
    bool isBannerInitialized = false;
    bool isRewardedInitialized = false;
    bool isRewardedInterInitialized = false;
    std::string BannerAdUnitId;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string AppOpenAdUnitId;
    OnSuccessfullRewardedAd rewardAdCallBack;
    bool isBannerShown = false;

    static constexpr const char* RewardedInterstitialAdUnitId =
        "ENTER_REWARD_INTER_AD_UNIT_ID_HERE";

    void Initialize(const std::string& sdkKey, const std::string& bannerId,
                    const std::string& interstitialId, const std::string& rewardedId,
                    const std::string& appOpenId);

    bool IsInterstitialReady() const;
    bool IsRewardedAdReady() const;
    void LoadInterstitial();
    void LoadRewardedAd();
    void ShowInterstitial();
    void ShowRewardedAd(OnSuccessfullRewardedAd callback);

    void ShowBanner();
    void HideBanner();
    bool IsBannerShown() const { return isBannerShown; }

    void ShowAppOpenAd();
    bool CanShowAppOpenAd() const;
    void LoadAppOpenInterstitial();
    bool isAppOpenAddLoaded() const { return appOpenStatus == AdStatus::Loaded; }
    bool isAppOpenAddLoadedFailed() const { return appOpenStatus == AdStatus::LoadedFailed; }

    // A full-screen ad (interstitial, rewarded or app-open) was asked to show and has not ended:
    // no other one starts meanwhile.
    bool AnyFullScreenOpen() const;
    // A reward may still be paid: its show is open, or it closed in this very frame (the network
    // may report the reward just after the close).
    bool RewardMayArrive() const;

    void ApplicationPauseChanged(bool pauseStatus);
    void ShowApplovinDubuger();

    // Never started: the unit is a placeholder.
    void LoadRewardedInterstitialAd();
    bool IsRewardedInterstitialAdReady() const;
    void ShowRewardedInterstitialAd(OnSuccessfullRewardedAd callback);

private:
    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void InitializeAppOpenAds();
    void LoadBanner();
    // Runs the stored reward callback once: it is cleared before it runs.
    void GrantReward();

    bool sdkListening_ = false;
    bool rewardShowOpen_ = false;
    long long rewardClosedFrame_ = -1;
    OnSuccessfullRewardedAd rewardInterCallBack_;
};

}  // namespace game
