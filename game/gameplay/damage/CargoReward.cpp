/*
 * Maps the kept share of points to a reward tier and scales a job's price by it.
 */
#include "game/gameplay/damage/CargoReward.h"

#include <climits>

namespace game {

std::optional<CargoReward> CargoRewardFor(int kept, int max) {
    if (max <= 0) return std::nullopt;
    // Keeping 3 of 4 gives 75, hence 150 coins and 2 stars.
    const double p = static_cast<double>(kept) / max * 100.0;
    if (p == 100.0) return CargoReward{200, 3};
    if (p >= 50.0 && p < 100.0) return CargoReward{150, 2};
    if (p > 0.0 && p < 50.0) return CargoReward{100, 1};
    return std::nullopt;
}

int ScaledJobPay(int price, const CargoReward& reward) {
    // Widened before multiplying, so the product cannot overflow int.
    const long long pay = static_cast<long long>(price) * reward.coins / 200;
    if (pay > INT_MAX) return INT_MAX;
    if (pay < INT_MIN) return INT_MIN;
    return static_cast<int>(pay);
}

}  // namespace game
