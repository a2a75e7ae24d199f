#include "game/progress/garage/VehicleLockController.h"

#include "game/progress/store/PrefKeys.h"
#include "game/progress/selection/SelectionHelpers.h"

namespace game {

std::string VehicleLockController::UnlockKey() const {
    return PrefKeys::VehicleKey(prefix, id);
}

void VehicleLockController::Awake() {
    Unlock();
}

void VehicleLockController::OnEnable() {
    Unlock();
}

void VehicleLockController::Unlock() {
    if (runtime().prefs().GetInt(UnlockKey()) == 1)
        islocked = false;
    else if (price > 0)
        islocked = true;
}

void VehicleLockController::Purchase() {
    auto& prefs = runtime().prefs();
    const std::string key = UnlockKey();
    if (!islocked || prefs.GetInt(key) == 1) return;  // owned already: no second charge
    const int c = prefs.GetInt(PrefKeys::TotalCoins);
    totalCoins = selection::SaturatingSub(c, price);
    prefs.SetInt(PrefKeys::TotalCoins, totalCoins);
    prefs.SetInt(key, 1);
    engine::LogDebug("Vehicle Lock Controller ... " + key);
    islocked = false;
}

const engine::OperationTable* VehicleLockController::Operations() const {
    static const auto table = engine::OperationTable()
                                  .Add("Unlock", &VehicleLockController::Unlock)
                                  .Add("Purchase", &VehicleLockController::Purchase);
    return &table;
}

}  // namespace game
