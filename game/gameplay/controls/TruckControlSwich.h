#pragma once
// The picture on the steering-mode button. The mode itself is switched by the mission
// controller; this only keeps the button showing the other mode.
#include <memory>

#include "engine/Runtime.h"
#include "kits/vehicle/VehicleController.h"

namespace game {

class TruckControlSwich : public engine::Component {
public:
    engine::Ref<kits::VehicleController> mTruckController;  // of its own object
    engine::Ref<engine::Image> switchBTN;
    std::shared_ptr<engine::Sprite> steeringWheel;
    std::shared_ptr<engine::Sprite> arrowBTN;
    bool isSteering = true;

    void Start() override;
    void changeController();

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
