/*
 * Records a vehicle as unlocked by storing 1 under the key PrefKeys builds from the index; price,
 * range and current lock state play no part.
 */
#include "game/progress/UnlockVehicle.h"

#include "game/progress/PrefKeys.h"

namespace game {

void UnlockVehicle::UnlockVehicleWithVehicleID(int levelIndex) {
    runtime().prefs().SetInt(PrefKeys::Vehicle(levelIndex), 1);
}

const engine::OperationTable* UnlockVehicle::Operations() const {
    static const auto table = engine::OperationTable().Add(
        "UnlockVehicleWithVehicleID", &UnlockVehicle::UnlockVehicleWithVehicleID);
    return &table;
}

}  // namespace game
