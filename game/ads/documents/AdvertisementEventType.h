#pragma once
// The game moments at which an ad may be shown. The values are fixed: the ad configuration
// document names moments by these names, and skip counters are stored under them.
#include <cstdint>
#include <string_view>

namespace game {

enum class AdvertisementEventType : int32_t {
    Default = 0,
    GameStart = 1,
    PlayButtonPress = 2,
    SelectionScene = 3,
    GameplayStart = 4,
    GamePause = 5,
    GameComplete = 6,
    GameFail = 7,
    GameplayHome = 8,
    MainMenuExitDialogue = 9,
    GameplayExitDialogue = 10,
};

// The moment's name as written in the code ("GameComplete"); an unknown value gives "Default".
std::string_view ToString(AdvertisementEventType type);
// The moment named `name`; a name that matches none of them is `Default`.
AdvertisementEventType AdvertisementEventTypeFromName(std::string_view name);
// The moment named `name` without regard to case, as the ad configuration names them.
AdvertisementEventType AdvertisementEventTypeFromNameIgnoreCase(std::string_view name);
// ASCII letters compared without regard to case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace game
