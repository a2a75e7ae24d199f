#pragma once
// Unlocks a garage vehicle without payment; it shows as unlocked the next time its lock state
// is derived.
#include "engine/Runtime.h"

namespace game {

class UnlockVehicle : public engine::Component {
public:
    void UnlockVehicleWithVehicleID(int levelIndex);

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
