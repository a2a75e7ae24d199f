#pragma once
// The garage screen: one vehicle at a time with its ratings on easing sliders, paging, buying
// locked vehicles with wallet coins and storing the chosen unlocked one.
#include <vector>

#include "engine/Runtime.h"
#include "game/progress/garage/VehicleLockController.h"
#include "game/progress/garage/VehicleSpecifications.h"

namespace game {

class VehiclesController : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> Vehicles;
    engine::Ref<engine::GameObject> LockIcon;
    engine::Ref<engine::GameObject> CarMenu;
    engine::Ref<engine::GameObject> PurchaseButton;
    engine::Ref<engine::GameObject> NotEnoughCoinsDialog;
    engine::Ref<engine::GameObject> NextBtn;
    engine::Ref<engine::GameObject> PrevBtn;
    engine::Ref<engine::Text> VehiclePrice;
    engine::Ref<engine::Text> DriveTrain;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> TotalPointsText;
    engine::Ref<engine::Text> NameGlobal;
    engine::Ref<engine::Text> TotalPointsTextGlobal;
    engine::Ref<engine::Slider> Speed;
    engine::Ref<engine::Slider> Brakes;
    engine::Ref<engine::Slider> Acceleration;
    engine::Ref<engine::Slider> Power;
    engine::Ref<engine::Slider> Nos;
    int SelectedVehicle = 0;

    void Start() override;
    void Update() override;

    void SelectVehicle(int value);
    void NextVehicle();
    void PreviousVehicle();
    void SelectOrBuy();
    void PurchaseVehicle();
    void Ok_NotEnoughCoins();
    void CancelBtnPressed();
    void NextBtnPressed();
    game::VehicleSpecifications* GetSeletedVehicleSpecifications() const;
    void VehicleSpecifications(int i);
    void VehiclesLockController(int i);
    void ShowVehicles();

    const engine::OperationTable* Operations() const override;

private:
    game::VehicleSpecifications* SpecificationsOf(int i) const;
    VehicleLockController* LockOf(int i) const;
    bool IsLocked(int i) const;
    // The stored choice, or vehicle 0 (logged) when it does not name a garage vehicle.
    int StoredChoice() const;
};

}  // namespace game
