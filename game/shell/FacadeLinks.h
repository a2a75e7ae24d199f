#pragma once
// The shell's calls into the ad mediation that open something outside the game or start a service:
// the store page, the brand's links, the daily-reward screen, the mediation debugger, tracking
// consent and local notifications. Kept in one place so every menu and dialogue goes the same way.
namespace game::FacadeLinks {

void OpenStorePage();
void OpenMoreApps();
void OpenFacebook();
void OpenTwitter();
void OpenGPlus();
void OpenYoutube();
void OpenInstagram();
void OpenDailyReward();
void ShowMediationDebugger();
void CheckTrackingConsent();
void StartNotifications();

}  // namespace game::FacadeLinks
