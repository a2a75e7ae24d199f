// The interstitial flow of a game moment (network pick, minimum gap on the unscaled clock,
// failure-stack walk to AppLovin), the banner flow and the icon overlay.
#include <cmath>
#include <exception>

#include "engine/Text.h"
#include "game/ads/AdInitializer.h"
#include "game/ads/documents/AdvertisementHandler.h"

namespace game {

namespace {

std::string Name(AdvertisementType t) {
    return std::string(ToString(t));
}

// Looked up afresh at each call, so the handler's stack takes over from the default as soon as a
// handler exists. The result is a reference into the handler or the static default; do not keep it
// beyond the current step.
const std::vector<AdvertisementType>& Stack() {
    static const std::vector<AdvertisementType> kDefault =
        AdvertisementHandler::DefaultFailureStack();
    AdvertisementHandler* h = AdvertisementHandler::Existing();
    return h ? h->FailureStack : kDefault;
}

}  // namespace

// ---- Interstitial

void AdInitializer::ShowAdWithEventType(AdvertisementEventType type) {
    const std::string name(ToString(type));
    engine::LogDebug("Trying To Show Ad" + name);
    auto& ads = AdsState::Get();
    // Both counters belong to a single request. CurrentFailureIndex limits how often AppLovin may
    // fail, and StackStepsWithoutAppLovin limits the steps between visits to it; left over from an
    // earlier request, they would end this one too soon.
    ads.CurrentFailureIndex = 0;
    ads.StackStepsWithoutAppLovin = 0;
    LogFlurryEvent(name);
    AdvertisementHandler* handler = AdvertisementHandler::Existing();
    // Without a handler the type is NONE, and ShowAdWithAdEvent returns before it touches the
    // clock.
    ShowAdWithAdEvent(handler ? handler->GetAdTypeToShowAtAdEvent(type) : AdvertisementType::NONE);
}

void AdInitializer::ShowAdWithAdEvent(AdvertisementType type) {
    engine::LogDebug("Trying To Show Ad" + Name(type));
    if (type == AdvertisementType::NONE) return;
    engine::LogDebug("showing any add");
    auto& ads = AdsState::Get();
    // Unscaled time keeps running while the game is slowed or paused, so the gap is measured in
    // real seconds.
    const double now = engine::RT().time().unscaledTime;
    // A negative LastTime means that no request has passed yet, and the gap then counts from the
    // start of the clock. With a delay of 30, a first request at 12 is refused and one at 31
    // passes; the next at 50 has 19 elapsed and must wait 11 more.
    const double elapsed = ads.LastTime < 0 ? now : now - ads.LastTime;
    if (elapsed <= ads.AD_SHOW_DELAY) {
        engine::LogDebug(
            "Cannot Show Ad This Time. Please Wait " +
            engine::text::FormatFloat(static_cast<float>(ads.AD_SHOW_DELAY - elapsed)) + " (s)");
        return;
    }
    // Set before any network is tried, so a request that ends without an ad still starts a new
    // gap. A refused request leaves it alone.
    ads.LastTime = now;
    engine::LogDebug("Time Difference Between Last Ad Call is " +
                     engine::text::FormatFloat(static_cast<float>(elapsed)) + " AD_SHOW_DELAY " +
                     engine::text::FormatFloat(ads.AD_SHOW_DELAY));
    ShowAdWithAdEventUnconditionally(type);
}

// Does not check the gap. The fallback steps come through here, and they would all be refused
// because LastTime has just been set.
void AdInitializer::ShowAdWithAdEventUnconditionally(AdvertisementType type) {
    engine::LogDebug("Trying To Show Ad" + Name(type));
    switch (type) {
        case AdvertisementType::Admob:
            ShowGoogleMobileAdsIntestetial();
            break;
        case AdvertisementType::Chartboost:
            ShowChartboost();
            break;
        case AdvertisementType::UnityAd:
            ShowUnityAds();
            break;
        case AdvertisementType::AppLovin:
            ShowAppLovinInterstetial();
            break;
        case AdvertisementType::AdColony:
            ShowAdColonyInterstetial();
            break;
        case AdvertisementType::Vungle:
            ShowVungleAd();
            break;
        case AdvertisementType::FacebookAd:
            ShowFacebookInter();
            break;
        // Neither has an interstitial, so the request ends here without using the fallback.
        case AdvertisementType::NONE:
        case AdvertisementType::IconAd:
            break;
    }
}

// Shows nothing and passes the request straight to the next network in the stack. The other
// networks apart from AppLovin do the same.
void AdInitializer::ShowGoogleMobileAdsIntestetial() {
    ShowAdOnAdFailure(AdvertisementType::Admob);
}
void AdInitializer::ShowChartboost() {
    ShowAdOnAdFailure(AdvertisementType::Chartboost);
}
void AdInitializer::ShowUnityAds() {
    engine::LogDebug("Trying To Show Unity Ads");
    ShowAdOnAdFailure(AdvertisementType::UnityAd);
}
void AdInitializer::ShowAdColonyInterstetial() {
    engine::LogDebug("Trying To Show AdColoney Ads");
    ShowAdOnAdFailure(AdvertisementType::AdColony);
}
void AdInitializer::ShowVungleAd() {
    engine::LogDebug("Trying To Show Vungle Ads");
    ShowAdOnAdFailure(AdvertisementType::Vungle);
}
void AdInitializer::ShowFacebookInter() {
    engine::LogDebug("Trying To Show Facebook Ads");
    ShowAdOnAdFailure(AdvertisementType::FacebookAd);
}

void AdInitializer::ShowAppLovinInterstetial() {
    engine::LogDebug("Trying To Show AppLovin Ads");
    auto& ads = AdsState::Get();
    // AppLovin has been reached, so the step count starts again; from here on, CurrentFailureIndex
    // is what ends repeated rounds of the stack.
    ads.StackStepsWithoutAppLovin = 0;
    auto& h = AppLovinAdHander::Instance();
    if (h.IsInterstitialReady()) {
        engine::LogDebug("Has Interstitial");
        h.ShowInterstitial();
        return;
    }
    // The load is for a later request. This one does not wait for it and moves on along the stack,
    // which may lead back here.
    h.LoadInterstitial();
    if (IncrementAndTestFailure()) ShowAdOnAdFailure(AdvertisementType::AppLovin);
}

bool AdInitializer::IncrementAndTestFailure() {
    auto& ads = AdsState::Get();
    ++ads.CurrentFailureIndex;
    engine::LogDebug("Ads Failed Till Now " + std::to_string(ads.CurrentFailureIndex));
    // With a limit of 2, the first failure gives 1 and the walk goes on; the second gives 2 and
    // ends it.
    if (ads.CurrentFailureIndex < ads.TotalFailuresToTest) return true;
    engine::LogDebug("Reached Failure Limit, NO AD SHOWN");
    return false;
}

// Calls ShowAdWithAdEventUnconditionally, which may call back here, so the walk is recursive and
// depends on the two counters to end. With a three-entry stack that lacks AppLovin, steps 1 to 3
// pass and the fourth stops.
void AdInitializer::ShowAdOnAdFailure(AdvertisementType failed) {
    auto& ads = AdsState::Get();
    // A stack that cannot lead to AppLovin would walk for ever: once every entry has been
    // passed without reaching it, the request ends.
    if (++ads.StackStepsWithoutAppLovin > static_cast<int>(Stack().size())) {
        engine::LogDebug("Reached Failure Limit, NO AD SHOWN");
        return;
    }
    const AdvertisementType next = FindNextAdEventToShowOnAdEventFailure(failed);
    engine::LogDebug("Next Ad To Show After Failure of " + Name(failed) + " is " + Name(next));
    ShowAdWithAdEventUnconditionally(next);
}

// The stack is treated as a ring: in a stack of three, the entry at index 2 is followed by (2 + 1)
// % 3 = 0, the first. A network listed twice is found at its first place only. A network that is
// not listed, or an empty stack, gives Vungle.
AdvertisementType AdInitializer::FindNextAdEventToShowOnAdEventFailure(AdvertisementType failed) {
    const auto& stack = Stack();
    for (size_t i = 0; i < stack.size(); ++i)
        if (stack[i] == failed) return stack[(i + 1) % stack.size()];
    return AdvertisementType::Vungle;
}

// ---- Icon overlay

void AdInitializer::ShowIconAdWithEventType(AdvertisementEventType type) {
    // Has no minimum gap and no fallback: the handler's answer for this event type alone decides,
    // and without a handler no icon ad appears.
    AdvertisementHandler* handler = AdvertisementHandler::Existing();
    if (handler && handler->TestExistanceIconAdAtAdEvent(type)) ShowIconAd();
}

void AdInitializer::ShowIconAd() {
    engine::LogDebug("Showing Icon Ads");
    const auto& t = AdsState::Get().IconAdGO;
    if (t)
        engine::RT().Instantiate(t);
    else
        engine::LogWarning("No icon overlay: no facade has given its template");
}

// ---- Banner

void AdInitializer::ShowBannerView() {
    engine::LogDebug("Show Banner View");
    AdsState::Get().CurrentBannerFailureIndex = 0;
    // UnityAd has no banner of its own here and passes on to AppLovin, so AppLovin is the first
    // network that can show one.
    ShowBannerAdWithAdEventUnconditionally(AdvertisementType::UnityAd);
}

void AdInitializer::HideBannerView() {
    // A standard exception from the handler is logged and dropped, so that hiding a banner cannot
    // interrupt the caller, such as the start of gameplay.
    try {
        AppLovinAdHander::Instance().HideBanner();
    } catch (const std::exception&) {
        engine::LogDebug("Exception Hiding Banner");
    }
}

void AdInitializer::HideBannerViewNonStatic() {
    HideBannerView();
}

// Hides the banner and does nothing else; no ad is requested.
void AdInitializer::StartGamePlay() {
    HideBannerView();
}

void AdInitializer::ShowBannerAdWithAdEventUnconditionally(AdvertisementType type) {
    switch (type) {
        case AdvertisementType::Admob:
            ShowGoogleMobileAdsBannerView();
            break;
        case AdvertisementType::UnityAd:
            ShowUnityAdsBannerView();
            break;
        case AdvertisementType::AppLovin:
            ShowAppLovinBannerView();
            break;
        case AdvertisementType::Vungle:
            ShowVungleAdsBannerView();
            break;
        case AdvertisementType::FacebookAd:
            ShowFacebookAdsBannerView();
            break;
        default:
            break;  // no banner step: the flow ends
    }
}

void AdInitializer::ShowGoogleMobileAdsBannerView() {
    engine::LogDebug("ShowGoogleMobileAdsBannerView");
    ShowBannerAdOnAdFailure(AdvertisementType::Admob);
}
void AdInitializer::ShowUnityAdsBannerView() {
    ShowBannerAdOnAdFailure(AdvertisementType::UnityAd);
}
void AdInitializer::ShowVungleAdsBannerView() {
    ShowBannerAdOnAdFailure(AdvertisementType::Vungle);
}
void AdInitializer::ShowFacebookAdsBannerView() {
    ShowBannerAdOnAdFailure(AdvertisementType::FacebookAd);
}

// A loaded banner ends the flow, whether it was already visible or is shown now. Otherwise the
// banner is hidden and the flow goes on through FacebookAd and Admob to AdColony, where it ends
// with nothing shown.
void AdInitializer::ShowAppLovinBannerView() {
    auto& h = AppLovinAdHander::Instance();
    if (h.isBannerAdLoaded) {
        if (!h.IsBannerShown()) h.ShowBanner();
        return;
    }
    h.HideBanner();
    if (IncrementAndTestBannerFailure()) ShowBannerAdOnAdFailure(AdvertisementType::AppLovin);
}

bool AdInitializer::IncrementAndTestBannerFailure() {
    auto& ads = AdsState::Get();
    ++ads.CurrentBannerFailureIndex;
    engine::LogDebug("Banner Ads Failed Till Now " + std::to_string(ads.CurrentBannerFailureIndex));
    if (ads.CurrentBannerFailureIndex < ads.TotalBannerFailuresToTest) return true;
    engine::LogDebug("Reached Failure Limit, NO AD SHOWN");
    return false;
}

// There is no step counter here as there is for interstitials. The walk ends because AdColony and
// Chartboost have no case in the switch above; giving them one that passes on failures would close
// the ring.
void AdInitializer::ShowBannerAdOnAdFailure(AdvertisementType failed) {
    ShowBannerAdWithAdEventUnconditionally(FindNextBannerAdEventToShowOnAdEventFailure(failed));
}

// A fixed order, separate from the handler's FailureStack, so changing that stack does not affect
// banners. Types without a successor give NONE, which ends the flow.
AdvertisementType AdInitializer::FindNextBannerAdEventToShowOnAdEventFailure(
    AdvertisementType failed) {
    switch (failed) {
        case AdvertisementType::Admob:
            return AdvertisementType::AdColony;
        case AdvertisementType::Chartboost:
            return AdvertisementType::Vungle;
        case AdvertisementType::UnityAd:
            return AdvertisementType::AppLovin;
        case AdvertisementType::AppLovin:
            return AdvertisementType::FacebookAd;
        case AdvertisementType::AdColony:
            return AdvertisementType::Chartboost;
        case AdvertisementType::Vungle:
            return AdvertisementType::UnityAd;
        case AdvertisementType::FacebookAd:
            return AdvertisementType::Admob;
        default:
            return AdvertisementType::NONE;
    }
}

}  // namespace game
