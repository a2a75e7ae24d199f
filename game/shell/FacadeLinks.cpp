#include "game/shell/FacadeLinks.h"

#include "engine/Runtime.h"
#include "game/ads/AdInitializer.h"
#include "game/ads/AdCrossCalls.h"
#include "game/ads/networks/AppLovinAdHander.h"
#include "game/ads/networks/iOSATTHandler.h"

namespace game::FacadeLinks {

void OpenStorePage() {
    AdInitializer::RateUsButtonPress();
}
void OpenMoreApps() {
    AdInitializer::MoreAppsButtonPress();
}
void OpenFacebook() {
    AdInitializer::FBButtonClick();
}
void OpenTwitter() {
    AdInitializer::TwitterButtonClick();
}
void OpenGPlus() {
    AdInitializer::GPlusButtonClick();
}
void OpenYoutube() {
    AdInitializer::YoutubeButtonClick();
}
void OpenInstagram() {
    AdInitializer::InstagramButtonClick();
}
void OpenDailyReward() {
    AdInitializer::DailyRewardButtonClick();
}

void ShowMediationDebugger() {
    AppLovinAdHander::Instance().ShowApplovinDubuger();
}

// Both are operations of the facade's static instance, whose scene (the start-up scene) is gone
// by the time a menu asks; the work behind them needs no scene, so it runs all the same.
void CheckTrackingConsent() {
    if (auto* facade = AdInitializer::Instance())
        facade->AppTrackingTransparencyCheckiOS();
    else
        iOSATTHandler::Instance().AppTrackingTransparencyCheckiOS();
}
void StartNotifications() {
    if (auto* facade = AdInitializer::Instance())
        facade->InitializeNotificationsHandler();
    else
        adcalls::StartLocalNotifications();
}

}  // namespace game::FacadeLinks
