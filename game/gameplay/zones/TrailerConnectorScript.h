#pragma once
// The coupling zone: park at the trailer and the truck is swapped for the prebuilt truck that
// has the chosen job's trailer coupled, with that job's delivery zone, markers and arrow.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Runtime.h"
#include "game/gameplay/zones/ParkingHold.h"

namespace game {

class GamePlayController;

class TrailerConnectorScript : public ParkingHold {
public:
    // Per job, indexed by "JobNo".
    std::vector<engine::Ref<engine::GameObject>> finalConnecters;
    std::vector<engine::Ref<engine::GameObject>> finalMapMidPoints;
    std::vector<engine::Ref<engine::GameObject>> trucksWithTrailer;
    std::vector<engine::Ref<engine::GameObject>> directionalArrows;
    engine::Ref<GamePlayController> gPController;
    engine::Ref<engine::GameObject> blackout;
    std::vector<engine::Ref<engine::GameObject>> truckTrailerPosition;
    // Scene tags; the children of the objects tagged with the first one are switched on.
    std::vector<std::string> MyAssets;
    int LevelNo = 0;
    // A drive that goes on after its delivery (the free drive) puts the truck and the parked
    // trailer away instead of destroying them, so the next job can hand them out again.
    bool keepsVehicles = false;

    void OnTriggerEnter(engine::Collider& other) override;
    // Delayed step.
    void ActivateTruckWithTralli();

    // The truck put away at the swap (only while `keepsVehicles`), or nullptr.
    engine::GameObject* KeptTruck() const { return keptTruck_.get(); }
    // Ready for the next job: no job's way shown, and the next hold swaps again.
    void Rearm();

    const engine::OperationTable* Operations() const override;

protected:
    GamePlayController* HoldController() const override;
    void OnHoldCompleted() override;

private:
    // Set once the swap happened: the truck now driven is the job's, and a second swap would
    // throw it away.
    bool coupled_ = false;
    engine::Ref<engine::GameObject> keptTruck_;
    void PutAway(std::string_view tag, bool keep);
};

}  // namespace game
