#include "game/gameplay/zones/FuelFilling.h"

#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/GameplayHelpers.h"

namespace game {

GamePlayController* FuelFilling::HoldController() const {
    return gPController.get();
}

void FuelFilling::Awake() {
    gPController = runtime().FindObjectOfType<GamePlayController>(true);
    if (!gPController) engine::LogError("FuelFilling finds no GamePlayController in the scene");
    gameplay::SetActive(animation, false);
}

void FuelFilling::OnHoldCompleted() {
    auto& rt = runtime();
    if (auto* pump = gameObject().GetComponent<engine::MeshRenderer>()) pump->set_enabled(false);
    if (auto* vehicle = rt.FindWithTag("Player")) vehicle->SetActive(false);
    gameplay::SetActive(mainCam, false);
    gameplay::SetActive(animation, true);
    Invoke("CompleteMission", invokeTime);
}

void FuelFilling::CompleteMission() {
    if (auto* c = gPController.get()) c->ShowGameComplete();
}

const engine::OperationTable* FuelFilling::Operations() const {
    static const auto table =
        engine::OperationTable().Add("CompleteMission", &FuelFilling::CompleteMission);
    return &table;
}

}  // namespace game
