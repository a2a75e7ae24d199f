/*
 * Converts ad networks to their document names and back. Both directions search one table, so a
 * new network needs a single row there.
 */
#include "game/ads/documents/AdvertisementType.h"

#include <array>
#include <utility>

#include "game/ads/documents/AdvertisementEventType.h"

namespace game {

namespace {
// The length is explicit: a tenth row needs the count raised with it.
constexpr std::array<std::pair<AdvertisementType, std::string_view>, 9> kTypeNames{{
    {AdvertisementType::NONE, "NONE"},
    {AdvertisementType::Admob, "Admob"},
    {AdvertisementType::Chartboost, "Chartboost"},
    {AdvertisementType::UnityAd, "UnityAd"},
    {AdvertisementType::AppLovin, "AppLovin"},
    {AdvertisementType::AdColony, "AdColony"},
    {AdvertisementType::Vungle, "Vungle"},
    {AdvertisementType::IconAd, "IconAd"},
    {AdvertisementType::FacebookAd, "FacebookAd"},
}};
}  // namespace

std::string_view ToString(AdvertisementType type) {
    for (const auto& [value, name] : kTypeNames)
        if (value == type) return name;
    // Reached only for a value that has no row, such as a number cast to the enum.
    return "NONE";
}

AdvertisementType AdvertisementTypeFromName(std::string_view name) {
    for (const auto& [value, text] : kTypeNames)
        if (EqualsIgnoreCase(text, name)) return value;
    return AdvertisementType::Admob;
}

}  // namespace game
