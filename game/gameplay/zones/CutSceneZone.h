#pragma once
// A stop that ends the mission after a cut-scene: the parking hold, then the zone's marker and
// the vehicle are hidden, the cut-scene plays, and the mission completes `invokeTime` seconds
// later. The parking bay and the fuel station are this one piece with their own names.
#include "engine/Runtime.h"
#include "game/gameplay/zones/ParkingHold.h"

namespace game {

class GamePlayController;

class CutSceneZone : public ParkingHold {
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
