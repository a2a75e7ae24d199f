#pragma once
// The facade's calls into the menus and the rewards, in one place.
#include <string>

namespace game::adcalls {

// The rating system's EventDidOccur; nothing when no rating system listens.
void RatingEventDidOccur(const std::string& eventName);
// Starts the local notifications.
void StartLocalNotifications();
// Opens the daily-reward screen of the current scene; false when the scene has none.
bool OpenDailyRewardScreen();
// The gameplay pause button (slows the game, opens the pause screen, asks for the pause ad).
void PressGameplayPause();

}  // namespace game::adcalls
