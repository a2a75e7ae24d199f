#pragma once
// The lock state and price of one garage vehicle. The unlock key is `prefix` followed by `id`.
#include <string>

#include "engine/Runtime.h"

namespace game {

class VehicleLockController : public engine::Component {
public:
    int price = 0;  // wallet coins
    bool islocked = false;
    int totalCoins = 0;  // wallet coins left after the last purchase
    int id = 0;
    std::string prefix = "Vehicle";

    void Awake() override;
    void OnEnable() override;

    // Derives the lock state from the unlock key; a free vehicle keeps its authored state.
    void Unlock();
    // Pays the price from the wallet and unlocks. The caller tests the balance.
    void Purchase();
    std::string UnlockKey() const;

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
