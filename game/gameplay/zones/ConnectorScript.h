#pragma once
// The job pickup zone: park here and the job board opens; accepting a job places its trailer
// and switches the coupling zone on.
#include <vector>

#include "engine/Runtime.h"
#include "game/gameplay/Jobs.h"
#include "game/gameplay/zones/ParkingHold.h"

namespace game {

class GamePlayController;

class ConnectorScript : public ParkingHold {
public:
    engine::Ref<engine::GameObject> jobsScreen;
    // One row per job: a button, and children 0 icon image, 1 place text, 2 distance and time
    // text, 3 price text, 4 lock image.
    std::vector<engine::Ref<engine::GameObject>> jobsRows;
    std::vector<Jobs> availableJobs;
    std::vector<engine::Ref<engine::GameObject>> trailers;  // the first is placed for pickup
    engine::Ref<engine::GameObject> trailerConnector;
    engine::Ref<engine::Button> jobAcceptButton;
    engine::Ref<GamePlayController> gPController;
    engine::Ref<engine::GameObject> connector;
    engine::Ref<engine::GameObject> blackout;
    // A yard that opens again after each delivery (the free drive): taking a job switches it off
    // instead of removing it.
    bool rearms = false;
    // The job whose drop is this yard, when the yard stands at a depot: not offered here.
    int hereJob = -1;

    void Start() override;

    // Accept button.
    void jobSelected();
    // Delayed steps.
    void ActivateJobsScreen();
    void ActivateTralli();

    const engine::OperationTable* Operations() const override;

protected:
    GamePlayController* HoldController() const override;
    void OnHoldCompleted() override;

private:
    void FillRow(size_t index);
    void UnlockJobs();
    std::vector<bool> authoredLocks_;
};

}  // namespace game
