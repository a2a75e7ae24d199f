/*
 * Forwards calls to the game's rating, notification, daily reward and pause code, and keeps no
 * state of its own. The two screen calls look their handler up each time and log a line when there
 * is none.
 */
#include "game/ads/AdCrossCalls.h"

#include "engine/Runtime.h"
#include "game/rewards/daily/DailyRewardsHandler.h"
#include "game/rewards/notifications/NotificationsHandler.h"
#include "game/rewards/rating/RatingSystem.h"
#include "game/shell/menus/GameplayScreensHandler.h"

namespace game::adcalls {

void RatingEventDidOccur(const std::string& eventName) {
    RatingSystem::ReportEvent(eventName);
}

void StartLocalNotifications() {
    engine::LogDebug("Initializing Notifications Handler");
    NotificationsHandler::Instance().Initialize();
}

// True means only that a handler was found and asked to show its screen.
bool OpenDailyRewardScreen() {
    auto* handler = engine::RT().FindObjectOfType<DailyRewardsHandler>();
    if (!handler) {
        engine::LogDebug("No Daily Reward Handler In Scene");
        return false;
    }
    handler->ShowDailyRewardScreen();
    return true;
}

void PressGameplayPause() {
    if (auto* screens = GameplayScreensHandler::Instance())
        screens->PauseButtonPressed();
    else
        engine::LogDebug("No Gameplay Screens Handler: the game is not paused");
}

}  // namespace game::adcalls
