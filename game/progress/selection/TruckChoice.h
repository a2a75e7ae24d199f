#pragma once
// One truck choice for the truck panel and the garage. The panel stores "SelectedBus", the
// garage "SelectedVehicleNum"; a pick in either stores both, so the truck the garage shows as
// chosen is the one the missions spawn. Unlock keys are shared too: the garage's prefix is the
// panel's ("LockBus"), so truck N is unlocked under "LockBusN" wherever it was bought.
#include <string>

#include "engine/Runtime.h"

namespace game {

class VehiclesController;

class TruckChoice : public engine::Component {
public:
    static constexpr const char* kUnlockPrefix = "LockBus";
    static std::string UnlockKey(int truck) { return kUnlockPrefix + std::to_string(truck); }

    engine::Ref<VehiclesController> garage;  // for ChooseGarageTruck

    // The truck panel's pick (its lock overlay keeps a locked truck from being picked).
    void ChooseTruck(int truck);
    // The garage's Choose: the truck it shows, when unlocked; a locked one changes nothing.
    void ChooseGarageTruck();

    const engine::OperationTable* Operations() const override;
};

// Shows `lockOverlay` while the int under `key` is 0, checked each time the object is enabled.
class UnlockedByKey : public engine::Component {
public:
    std::string key;
    engine::Ref<engine::GameObject> lockOverlay;
    void OnEnable() override;
};

}  // namespace game
