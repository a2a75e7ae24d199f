/*
 * Hides the cut-scene object at Awake, plays it once the hold completes, and then asks the
 * controller for the complete screen. The vehicle is reached through the controller, so without
 * one the cut-scene still runs, but no vehicle is hidden and no completion follows.
 */
#include "game/gameplay/zones/CutSceneZone.h"

#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/GameplayHelpers.h"

namespace game {

GamePlayController* CutSceneZone::HoldController() const {
    return gPController.get();
}

void CutSceneZone::Awake() {
    gameplay::SetActive(animation, false);
}

void CutSceneZone::OnHoldCompleted() {
    if (auto* marker = gameObject().GetComponent<engine::MeshRenderer>())
        marker->set_enabled(false);
    if (auto* c = gPController.get())
        if (auto* vehicle = c->PlayerVehicle()) vehicle->SetActive(false);
    gameplay::SetActive(mainCam, false);
    gameplay::SetActive(animation, true);
    // The base has already reset the hold, so Update does not fire a second completion while this
    // one waits.
    Invoke("CompleteMission", invokeTime);
}

void CutSceneZone::CompleteMission() {
    // The cut-scene is over when the mission is: its caption must not show through the
    // complete screen.
    gameplay::SetActive(animation, false);
    if (auto* c = gPController.get()) c->ShowGameComplete();
}

const engine::OperationTable* CutSceneZone::Operations() const {
    static const auto table =
        engine::OperationTable().Add("CompleteMission", &CutSceneZone::CompleteMission);
    return &table;
}

}  // namespace game
