/*
 * Passes the request for the store page on to the ad initializer's rate button operation.
 */
#include "game/rewards/rating/RatingStorePage.h"

#include "game/ads/AdInitializer.h"

namespace game {

void OpenAppStorePage() {
    AdInitializer::RateUsButtonPress();
}

}  // namespace game
