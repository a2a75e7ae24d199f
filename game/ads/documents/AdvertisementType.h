#pragma once
// The ad networks of the configuration, plus NONE (no ad) and IconAd (the icon overlay, never an
// interstitial). The values are fixed: they are the configuration model's.
#include <cstdint>
#include <string_view>

namespace game {

enum class AdvertisementType : int32_t {
    NONE = 0,
    Admob = 1,
    Chartboost = 2,
    UnityAd = 3,
    AppLovin = 4,
    AdColony = 5,
    Vungle = 6,
    IconAd = 7,
    FacebookAd = 8,
};

std::string_view ToString(AdvertisementType type);
// A network name of the document, without regard to case; an unknown name is Admob.
AdvertisementType AdvertisementTypeFromName(std::string_view name);

}  // namespace game
