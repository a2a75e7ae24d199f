#include "game/progress/garage/VehicleLockController.h"

#include "game/progress/store/PrefKeys.h"
#include "game/progress/store/CoinsManager.h"
#include "game/progress/store/Purchase.h"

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
    // The garage checks the balance before it asks; the purchase path checks again, so a short
    // wallet can never go below zero.
    game::Purchase(Currency::Coins, price, [&] {
        prefs.SetInt(key, 1);
        engine::LogDebug("Vehicle Lock Controller ... " + key);
        islocked = false;
    });
    totalCoins = CoinsManager::Instance().GetCoins();
}

const engine::OperationTable* VehicleLockController::Operations() const {
    static const auto table = engine::OperationTable()
                                  .Add("Unlock", &VehicleLockController::Unlock)
                                  .Add("Purchase", &VehicleLockController::Purchase);
    return &table;
}

}  // namespace game
