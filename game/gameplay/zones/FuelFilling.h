#pragma once
// The fuel-station goal of a level: park at the pump, watch the refuelling cut-scene, and the
// mission completes. There is no fuel gauge; refuelling is only ever a goal.
#include "engine/Runtime.h"
#include "game/gameplay/zones/ParkingHold.h"

namespace game {

class GamePlayController;

class FuelFilling : public ParkingHold {
public:
    engine::Ref<engine::GameObject> mainCam;
    float invokeTime = 0;  // seconds from the cut-scene's start to the completion
    engine::Ref<engine::GameObject> animation;     // the refuelling cut-scene
    engine::Ref<GamePlayController> gPController;  // found at creation

    void Awake() override;
    // Delayed step.
    void CompleteMission();

    const engine::OperationTable* Operations() const override;

protected:
    GamePlayController* HoldController() const override;
    void OnHoldCompleted() override;
};

}  // namespace game
