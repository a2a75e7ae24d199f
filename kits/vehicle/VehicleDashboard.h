#pragma once
// The dashboard: which vehicle the player drives and how fast it goes. The driven vehicle is
// process-wide, so the distance counter, the speedometer and the runner agree on it.
#include "engine/Runtime.h"
#include "kits/vehicle/VehicleController.h"

namespace kits {

// Process-wide values of the vehicle kit.
struct VehicleKitState {
    engine::Ref<VehicleController> driven;
    bool useSteeringWheel = false;
};

class VehicleDashboard : public engine::Component {
public:
    // The speedometer's text, if any: whole km/h.
    engine::Ref<engine::Text> speedText;

    // Makes `vehicle` the driven one (nullptr: none).
    void ShowVehicle(VehicleController* vehicle);
    static void Show(VehicleController* vehicle);

    // The driven vehicle: the one last shown, else the active vehicle tagged "Player".
    static VehicleController* DrivenVehicle();
    // Speed of the driven vehicle in km/h; 0 when nothing is driven.
    static float CurrentSpeed();

    void Update() override;
};

// The kit settings' steering mode: true drives with the steering wheel, false with the arrow
// buttons.
struct VehicleSettings {
    static bool useSteeringWheel();
    static void SetUseSteeringWheel(bool value);
};

}  // namespace kits
