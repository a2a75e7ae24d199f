#pragma once
// One game moment of the ad configuration and its network entries with their draw ranges.
#include <cstdint>
#include <string>
#include <vector>

#include "game/ads/documents/AdvertisementEventType.h"
#include "game/ads/documents/AdvertisementType.h"

namespace game {

struct AdvertisementInfo {
    AdvertisementType Type = AdvertisementType::NONE;
    std::string RawType;
    int32_t Percentage = 0;
    int32_t RandomRangeStart = 0;  // inclusive
    int32_t RandomRangeEnd = 0;    // exclusive
};

struct AdvertisementEvent {
    std::string RawName;
    AdvertisementEventType DefinedName = AdvertisementEventType::Default;
    std::vector<AdvertisementInfo> Advertisements;
    int32_t MaximumPercentage = 0;
    int32_t SkipCount = 0;

    // Entry i starts where entry i-1 ends; a negative weight counts as 0 and the sum saturates.
    void ComputeRanges();
};

}  // namespace game
