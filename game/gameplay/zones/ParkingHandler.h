#pragma once
// A parking bay that ends the mission: the parking hold, then a cut-scene, then completion.
#include "engine/Runtime.h"
#include "game/gameplay/zones/ParkingHold.h"

namespace game {

class GamePlayController;

class ParkingHandler : public ParkingHold {
public:
    engine::Ref<engine::GameObject> mainCam;
    float invokeTime = 0;  // seconds from the cut-scene's start to the completion
    engine::Ref<engine::GameObject> animation;  // the cut-scene
    engine::Ref<GamePlayController> gPController;

    void Awake() override;
    // Delayed step.
    void CompleteMission();

    const engine::OperationTable* Operations() const override;

protected:
    GamePlayController* HoldController() const override;
    void OnHoldCompleted() override;
};

}  // namespace game
