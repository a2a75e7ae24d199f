/*
 * Stores 1 under a vehicle's key, the value VehicleLockController::Unlock tests for; a live
 * controller keeps its islocked until Unlock runs again.
 */
#include "game/progress/garage/UnlockVehicle.h"

#include "game/progress/store/PrefKeys.h"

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
