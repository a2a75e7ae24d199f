/*
 * Serves ads from the app's own assets and reports their progress to the SDK. Load and Show only
 * record what was asked (Show also puts the ad up), and Tick later sends the loaded, displayed,
 * revenue and reward notifications, so Tick must keep running for ads to progress. Close ends the
 * full-screen ad and reports it hidden. The banner lives apart from that and follows the state of
 * the SDK's banner slot.
 */
#include "kits/adsdk/HouseNetwork.h"

#include <cmath>

#include "engine/Runtime.h"

namespace kits {

namespace {

struct Creative {
    const char* sprite;
    const char* title;
};

Creative CreativeOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return {"ads/house_rewarded", "Watch to earn 1000 coins"};
        case AdFormat::AppOpen:
            return {"ads/house_appopen", "Haulroad: the road is open"};
        default:
            return {"ads/house_interstitial", "Haulroad Heavy Loads"};
    }
}

}  // namespace

// Only marks the request; the next Tick answers it. Repeated requests for one format before that
// Tick get a single answer.
void HouseNetwork::Load(AdSdk&, AdFormat format) {
    loadPending_[static_cast<int>(format)] = true;
}

void HouseNetwork::Show(AdSdk& sdk, AdFormat format) {
    if (onScreen_) {
        // One creative at a time: the window has room for one.
        sdk.DeliverDisplayFailed(format, -23);
        return;
    }
    showing_ = format;
    onScreen_ = true;
    displayPending_ = true;
    rewardEarned_ = false;
    shownAt_ = engine::RT().time().unscaledTime;
    const Creative c = CreativeOf(format);
    // The close button's callback holds this object, so the overlay must not outlive it; Detach
    // destroys the overlay for that reason as well.
    auto ad = adsdk_ui::MakeFullScreenAd(c.sprite, c.title, format == AdFormat::Rewarded,
                                         [this] { Close(AdSdk::Instance()); });
    overlay_ = ad.root;
    countdown_ = ad.countdown;
    close_ = ad.close;
    // The button stays dead until Tick sees the countdown end. Close checks rewardEarned_ too,
    // since it can also be called directly.
    if (format == AdFormat::Rewarded && ad.close) ad.close->interactable = false;
}

void HouseNetwork::Close(AdSdk& sdk) {
    if (!onScreen_) return;
    if (showing_ == AdFormat::Rewarded && !rewardEarned_) return;  // the countdown still runs
    if (displayPending_) {
        // Closed in the frame it came up: it was displayed all the same.
        displayPending_ = false;
        sdk.DeliverDisplayed(showing_);
        sdk.DeliverRevenuePaid(showing_, 0);
    }
    // Cleared before DeliverHidden, so a Show made while that notification is handled is not
    // refused as a second ad.
    onScreen_ = false;
    if (auto* o = overlay_.get()) engine::RT().Destroy(o);
    overlay_ = nullptr;
    sdk.DeliverHidden(showing_);
    // The viewer leaves the ad: a banner waiting behind it comes back.
    BannerVisibilityChanged(sdk);
}

// The strip is built the first time it is wanted and afterwards only switched on or off, so this
// can be called repeatedly without making a second one.
void HouseNetwork::BannerVisibilityChanged(AdSdk& sdk) {
    const AdSlot& s = sdk.Slot(AdFormat::Banner);
    const bool wanted = s.created && s.visible && s.ready;
    if (wanted && !banner_) banner_ = adsdk_ui::MakeBanner("ads/house_banner", s.background);
    if (auto* b = banner_.get()) b->SetActive(wanted);
}

void HouseNetwork::Answer(AdSdk& sdk) {
    for (int i = 0; i < kAdFormatCount; ++i) {
        if (!loadPending_[i]) continue;
        // Cleared before the notification, so a new Load of the same format made while it is
        // handled is kept for the next Tick.
        loadPending_[i] = false;
        const auto format = static_cast<AdFormat>(i);
        sdk.DeliverLoaded(format);
        if (format == AdFormat::Banner) {
            bannerLoadedAt_ = engine::RT().time().unscaledTime;
            BannerVisibilityChanged(sdk);
        }
    }
}

void HouseNetwork::Tick(AdSdk& sdk) {
    Answer(sdk);
    const double now = engine::RT().time().unscaledTime;
    if (displayPending_) {
        displayPending_ = false;
        sdk.DeliverDisplayed(showing_);
        sdk.DeliverRevenuePaid(showing_, 0);
    }
    if (onScreen_ && showing_ == AdFormat::Rewarded && !rewardEarned_) {
        // Rounded up for display: shown at 100.0, a tick at 101.2 leaves 3.8 and shows "4". At
        // 105.0 nothing is left, and the reward is earned.
        const double left = kRewardSeconds - (now - shownAt_);
        if (left <= 0) {
            // Set before DeliverReward, and it blocks this branch from then on, so one Show earns
            // at most one reward.
            rewardEarned_ = true;
            if (auto* t = countdown_.get()) t->text = "";
            if (auto* b = close_.get()) b->interactable = true;
            sdk.DeliverReward(AdFormat::Rewarded);
        } else if (auto* t = countdown_.get()) {
            t->text = std::to_string(static_cast<int>(std::ceil(left)));
        }
    }
    // Banners refresh on their own; each refresh is a new loaded notification.
    const AdSlot& banner = sdk.Slot(AdFormat::Banner);
    // A negative bannerLoadedAt_ means no banner has loaded yet. The timer restarts from now, so a
    // 95-second gap between ticks brings one refresh, not three.
    if (banner.created && bannerLoadedAt_ >= 0 && now - bannerLoadedAt_ >= kBannerRefreshSeconds) {
        bannerLoadedAt_ = now;
        sdk.DeliverLoaded(AdFormat::Banner);
        BannerVisibilityChanged(sdk);
    }
}

// The canvases survive scene loads, so they have to be destroyed here. The SDK gets no hidden
// notification for an ad cut off this way.
void HouseNetwork::Detach(AdSdk&) {
    auto& rt = engine::RT();
    if (auto* o = overlay_.get()) rt.Destroy(o);
    if (auto* b = banner_.get()) rt.Destroy(b);
    onScreen_ = false;
}

}  // namespace kits
