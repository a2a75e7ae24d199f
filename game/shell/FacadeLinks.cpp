#include "game/shell/FacadeLinks.h"

#include "engine/Runtime.h"
#include "game/ads/AdInitializer.h"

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
    engine::LogWarning("The ad facade cannot show the mediation debugger yet");
}

// Both run on the facade's static instance; before the first facade of the process exists there
// is nobody to ask.
void CheckTrackingConsent() {
    if (auto* facade = AdInitializer::Instance())
        facade->AppTrackingTransparencyCheckiOS();
    else
        engine::LogWarning("No ad facade: tracking consent not checked");
}
void StartNotifications() {
    if (auto* facade = AdInitializer::Instance())
        facade->InitializeNotificationsHandler();
    else
        engine::LogWarning("No ad facade: local notifications not started");
}

}  // namespace game::FacadeLinks
