#pragma once
// Every key of the preference store the game uses, in one place, so a typo cannot make two
// screens disagree about where progress lives. Families ("Star" + level, ...) are functions that
// build the key; readers that pass their own defaults find them here too.
#include <string>
#include <string_view>

namespace game::PrefKeys {

// Mission, selection and level progress
inline constexpr std::string_view SelectedState = "SelectedState";
inline constexpr std::string_view lockFrom = "lockFrom";
inline constexpr std::string_view BusTotalCoins = "BusTotalCoins";
inline constexpr std::string_view SelectedBus = "SelectedBus";
inline constexpr std::string_view SelectedEnv = "SelectedEnv";
inline constexpr std::string_view LockBus1 = "LockBus1";
inline constexpr std::string_view LockBus2 = "LockBus2";
inline constexpr std::string_view LockEnv1 = "LockEnv1";
inline constexpr std::string_view FreeMode = "FreeMode";
inline constexpr std::string_view JobNo = "JobNo";
inline constexpr std::string_view SelectedVehicleNum = "SelectedVehicleNum";
inline constexpr std::string_view SelectedLevel = "SelectedLevel";
inline constexpr std::string_view UnlockedLevelsCount = "UnlockedLevelsCount";
inline constexpr std::string_view TotalLevels = "TotalLevels";
inline constexpr std::string_view CurrentLevel = "CurrentLevel";

// Defaults that the readers of these keys pass themselves.
inline constexpr int UnlockedJobsDefault = 1;
inline constexpr int JobNoDefault = -1;

// Wallet
inline constexpr std::string_view TotalCoins = "TotalCoins";
inline constexpr std::string_view TotalDiamonds = "TotalDiamonds";

// Application shell and ads
inline constexpr std::string_view KELDSceneToLoadName = "KELDSceneToLoadName";
inline constexpr std::string_view StoreBackScene = "StoreBackScene";
inline constexpr std::string_view ProductBackScene = "ProductBackScene";
inline constexpr std::string_view UpdateDialogueSkip = "UpdateDialogueSkip";
inline constexpr std::string_view PrivacyPolicy = "PrivacyPolicy";

// Rewards and retention
inline constexpr std::string_view NextDailyRewardToShowIndex = "NextDailyRewardToShowIndex";
inline constexpr std::string_view DailyRewardToShowNow = "DailyRewardToShowNow";
inline constexpr std::string_view LastSavedTime = "LastSavedTime";
inline constexpr std::string_view RatingSystemDisabled = "RatingSystemDisabled";
inline constexpr std::string_view LaunchedCount = "LaunchedCount";
inline constexpr std::string_view LastLaunchTime = "LastLaunchTime";
inline constexpr std::string_view DayBasedRatingTimeStart = "DayBasedRatingTimeStart";
inline constexpr std::string_view DayBasedRatingRemindMeLatterStarted =
    "DayBasedRatingRemindMeLatterStarted";
inline constexpr std::string_view LaunchCountRemindMeLatterStarted =
    "LaunchCountRemindMeLatterStarted";
inline constexpr std::string_view OnPlayReminderNotificationID = "OnPlayReminderNotificationID";

// Rating events double as keys counting their occurrences.
inline constexpr std::string_view StartButtonPress = "StartButtonPress";
inline constexpr std::string_view GameStart = "GameStart";
inline constexpr std::string_view GameComplete = "GameComplete";
inline constexpr std::string_view GameFail = "GameFail";
inline constexpr std::string_view MainMenuExit = "MainMenuExit";
inline constexpr std::string_view GameplayExit = "GameplayExit";
inline constexpr std::string_view AnyCoinPurchase = "AnyCoinPurchase";

// UI and tools
inline constexpr std::string_view BackgroundMusicVolume = "BackgroundMusicVolume";
inline constexpr std::string_view EffectsVolume = "EffectsVolume";
inline constexpr std::string_view QualityLevel = "QualityLevel";
inline constexpr std::string_view MainColor = "MainColor";
inline constexpr std::string_view SecondaryColor = "SecondaryColor";
inline constexpr std::string_view TextColor = "TextColor";
inline constexpr std::string_view SecondaryTextColor = "SecondaryTextColor";
inline constexpr std::string_view ImageName = "ImageName";

// Families: the literal followed, with no separator, by a number or another string.
std::string Star(int level);                              // "Star3"
std::string UnlockedJobs(int level);                      // "UnlockedJobs3"
std::string Vehicle(int id);                              // "Vehicle2"
std::string VehicleKey(std::string_view prefix, int id);  // garage prefix set per vehicle
std::string Product(int productId);                       // "Product3"
// The version as its shortest round-trip text with '.' as the decimal point ("1.1", "2").
std::string InformationVersion(float version);
std::string SkipCount(std::string_view adEventName);  // "GameCompleteSkipCount"
// A colour theme component: theme is one of the four colour keys, channel one of 'R' 'G' 'B' 'A'.
std::string ColorChannel(std::string_view theme, char channel);

// Reads an index stored under `key` for an array of `count` entries. A value outside
// [0, count) (a stale save after content changed, or a hand-edited store) would index out of
// range: it logs an error and gives `fallback` instead. `unsetValue` is what an absent key reads
// as; it is returned as is, stored or not, also outside the range ("JobNo" -1 means "none").
// With `count` 0 no index is valid: callers of an empty array must test for it first.
int ReadIndex(std::string_view key, int count, int fallback = 0, int unsetValue = 0);

}  // namespace game::PrefKeys
