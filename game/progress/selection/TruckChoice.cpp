/*
 * Passes a truck pick from the panel or the garage to MissionChoice, which stores it under both
 * keys. UnlockedByKey is separate and sets a lock overlay from a preference.
 */
#include "game/progress/selection/TruckChoice.h"

#include "engine/SafeRefs.h"
#include "game/progress/garage/VehicleLockController.h"
#include "game/progress/garage/VehiclesController.h"
#include "game/progress/selection/MissionChoice.h"

namespace game {

void TruckChoice::ChooseTruck(int truck) {
    MissionChoice::Instance().ChooseTruck(truck);
}

void TruckChoice::ChooseGarageTruck() {
    auto* g = garage.get();
    if (!g) return;
    const int shown = g->SelectedVehicle;
    // SelectedVehicle is a public field, so it is checked before the cast, where a negative value
    // would become a huge index.
    if (shown < 0 || shown >= static_cast<int>(g->Vehicles.size())) return;
    auto* vehicle = g->Vehicles[static_cast<size_t>(shown)].get();
    auto* lock = vehicle ? vehicle->GetComponent<VehicleLockController>() : nullptr;
    // A vehicle without a lock component is refused here, although VehiclesController::IsLocked
    // counts it as not locked.
    if (!lock || lock->islocked) return;
    MissionChoice::Instance().ChooseTruck(shown);
}

const engine::OperationTable* TruckChoice::Operations() const {
    static const auto table = engine::OperationTable()
                                  .Add("ChooseTruck", &TruckChoice::ChooseTruck)
                                  .Add("ChooseGarageTruck", &TruckChoice::ChooseGarageTruck);
    return &table;
}

void UnlockedByKey::OnEnable() {
    engine::SetActive(lockOverlay, runtime().prefs().GetInt(key) == 0);
}

}  // namespace game
