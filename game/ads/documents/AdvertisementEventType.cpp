/*
 * Converts game moments to their names and back by walking one shared table, so both directions
 * agree. Whatever the table does not hold, name or value, comes out as Default.
 */
#include "game/ads/documents/AdvertisementEventType.h"

#include <array>
#include <utility>

namespace game {

namespace {
// A new moment needs a row here and a larger array size; without the row its name reads back as
// Default.
constexpr std::array<std::pair<AdvertisementEventType, std::string_view>, 11> kEventTypeNames{{
    {AdvertisementEventType::Default, "Default"},
    {AdvertisementEventType::GameStart, "GameStart"},
    {AdvertisementEventType::PlayButtonPress, "PlayButtonPress"},
    {AdvertisementEventType::SelectionScene, "SelectionScene"},
    {AdvertisementEventType::GameplayStart, "GameplayStart"},
    {AdvertisementEventType::GamePause, "GamePause"},
    {AdvertisementEventType::GameComplete, "GameComplete"},
    {AdvertisementEventType::GameFail, "GameFail"},
    {AdvertisementEventType::GameplayHome, "GameplayHome"},
    {AdvertisementEventType::MainMenuExitDialogue, "MainMenuExitDialogue"},
    {AdvertisementEventType::GameplayExitDialogue, "GameplayExitDialogue"},
}};
}  // namespace

std::string_view ToString(AdvertisementEventType type) {
    for (const auto& [value, name] : kEventTypeNames)
        if (value == type) return name;
    return "Default";
}

// Case matters here: "gamecomplete" gives Default, while the variant below gives GameComplete.
AdvertisementEventType AdvertisementEventTypeFromName(std::string_view name) {
    for (const auto& [value, text] : kEventTypeNames)
        if (text == name) return value;
    return AdvertisementEventType::Default;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Changes A to Z only and leaves other bytes alone, so the result does not depend on the
        // locale.
        auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The Default row is passed over, yet the name "default" still ends as Default through the last
// line.
AdvertisementEventType AdvertisementEventTypeFromNameIgnoreCase(std::string_view name) {
    for (const auto& [value, text] : kEventTypeNames)
        if (value != AdvertisementEventType::Default && EqualsIgnoreCase(text, name)) return value;
    return AdvertisementEventType::Default;
}

}  // namespace game
