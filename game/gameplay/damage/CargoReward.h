#pragma once
// The mission's reward rule when the load counts: what share of the rig's integrity points
// arrived decides the stars and the coins. Shared by the completion, which pays, and the end
// screens, which show what the damage cost.
#include <optional>

namespace game {

struct CargoReward {
    int coins = 0;  // 200, 150 or 100
    int stars = 0;  // 3, 2 or 1
};

// None when the share is not a payable one (no points at all, or none kept): the completion then
// leaves its reward as it stands.
std::optional<CargoReward> CargoRewardFor(int kept, int max);

// A job's price scaled by the rule's coins over 200: full, three quarters or half. Saturates
// instead of overflowing on an absurd price.
int ScaledJobPay(int price, const CargoReward& reward);

}  // namespace game
