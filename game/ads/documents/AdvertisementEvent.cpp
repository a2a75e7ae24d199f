/*
 * Lays a moment's network weights end to end as ranges for a random draw.
 */
#include "game/ads/documents/AdvertisementEvent.h"

#include <algorithm>
#include <limits>

namespace game {

void AdvertisementEvent::ComputeRanges() {
    int64_t end = 0;
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // Weights 50, -5 and 30 give [0,50), [50,50) and [50,80), with a maximum of 80.
    for (auto& a : Advertisements) {
        a.RandomRangeStart = static_cast<int32_t>(end);
        end = std::min(kMax, end + std::max<int64_t>(0, a.Percentage));
        a.RandomRangeEnd = static_cast<int32_t>(end);
    }
    MaximumPercentage = static_cast<int32_t>(end);
}

}  // namespace game
