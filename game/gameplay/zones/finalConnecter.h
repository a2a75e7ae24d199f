#pragma once
// The delivery zone of a job: parking here ends the job with the mission-complete screen and
// unlocks one more job on this level's board.
#include "engine/Runtime.h"
#include "game/gameplay/zones/ParkingHold.h"

namespace game {

class GamePlayController;

class finalConnecter : public ParkingHold {
public:
    engine::Ref<engine::GameObject> MissionCompleteScreen;
    engine::Ref<engine::Text> gameCompleteDist;
    engine::Ref<engine::Text> gameCompleteCoins;
    engine::Ref<GamePlayController> gPController;
    engine::Ref<engine::GameObject> blackout;

    // Delayed step.
    void MissionCompleted();

    const engine::OperationTable* Operations() const override;

protected:
    GamePlayController* HoldController() const override;
    void OnHoldCompleted() override;
};

}  // namespace game
