/*
 * Plays the parking cut-scene after the hold and then asks the controller to show the complete
 * screen. The vehicle is found by its Player tag rather than through the controller, so hiding it
 * does not depend on gPController. Only the indicator and the completion need that reference.
 */
#include "game/gameplay/zones/ParkingHandler.h"

#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/GameplayHelpers.h"

namespace game {

GamePlayController* ParkingHandler::HoldController() const {
    return gPController.get();
}

void ParkingHandler::Awake() {
    // Keeps the cut-scene object off until the hold completes.
    gameplay::SetActive(animation, false);
}

void ParkingHandler::OnHoldCompleted() {
    auto& rt = runtime();
    if (auto* marker = gameObject().GetComponent<engine::MeshRenderer>())
        marker->set_enabled(false);
    if (auto* vehicle = rt.FindWithTag("Player")) vehicle->SetActive(false);
    gameplay::SetActive(mainCam, false);
    gameplay::SetActive(animation, true);
    Invoke("CompleteMission", invokeTime);
}

void ParkingHandler::CompleteMission() {
    if (auto* c = gPController.get()) c->ShowGameComplete();
}

const engine::OperationTable* ParkingHandler::Operations() const {
    static const auto table =
        engine::OperationTable().Add("CompleteMission", &ParkingHandler::CompleteMission);
    return &table;
}

}  // namespace game
