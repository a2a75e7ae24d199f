/*
 * Flips a flag and swaps the button's sprite to match.
 */
#include "game/gameplay/controls/TruckControlSwich.h"

namespace game {

void TruckControlSwich::Start() {
    mTruckController = gameObject().GetComponent<kits::VehicleController>();
}

// The flag flips first: from its default of true, the first call shows steeringWheel.
void TruckControlSwich::changeController() {
    isSteering = !isSteering;
    if (auto* button = switchBTN.get()) button->sprite = isSteering ? arrowBTN : steeringWheel;
}

const engine::OperationTable* TruckControlSwich::Operations() const {
    static const auto table =
        engine::OperationTable().Add("changeController", &TruckControlSwich::changeController);
    return &table;
}

}  // namespace game
