#pragma once
// The shipped app's network: the publisher's own creatives from the app's assets. Every load
// succeeds at once; a full-screen ad covers the window until its close button is pressed; the
// rewarded one can be closed only after its countdown, whose end earns the reward. The banner is
// drawn at the top centre over its background colour and refreshes every 30 seconds.
#include <array>

#include "engine/Ref.h"
#include "kits/adsdk/AdSdk.h"
#include "kits/adsdk/AdSdkUi.h"

namespace kits {

class HouseNetwork : public AdNetwork {
public:
    // Seconds of real time before a rewarded ad may be closed.
    static constexpr float kRewardSeconds = 5.0f;
    static constexpr float kBannerRefreshSeconds = 30.0f;
    // A leaderboard banner's height (728 x 90) on the layout screen.
    static constexpr float kBannerHeight = 90.0f;

    std::string Name() const override { return "House"; }
    float BannerBand() const override { return kBannerHeight; }
    void Load(AdSdk& sdk, AdFormat format) override;
    void Show(AdSdk& sdk, AdFormat format) override;
    void BannerVisibilityChanged(AdSdk& sdk) override;
    void Tick(AdSdk& sdk) override;
    void Detach(AdSdk& sdk) override;

    // Presses the close button of the ad on screen (what the player does).
    void Close(AdSdk& sdk);

private:
    void Answer(AdSdk& sdk);

    std::array<bool, kAdFormatCount> loadPending_{};
    AdFormat showing_ = AdFormat::Interstitial;
    bool onScreen_ = false;
    bool displayPending_ = false;
    bool rewardEarned_ = false;
    double shownAt_ = 0;
    engine::Ref<engine::GameObject> overlay_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Button> close_;
    engine::Ref<engine::GameObject> banner_;
    double bannerLoadedAt_ = -1;
};

}  // namespace kits
