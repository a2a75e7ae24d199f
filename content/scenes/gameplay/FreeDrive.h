#pragma once
// The free drive's round of jobs: a delivery does not end the drive. Collecting its pay puts
// the coupled rig away with its load, hands the player's own truck back where the rig stands,
// gives the next load all its points and opens the depot's job board again, so deliveries follow
// one another for as long as the player drives. Each one pays as a mission's job does (its
// price scaled by the points kept) and counts in the career; leaving keeps all of it.
#include <string>

#include "content/LevelData.h"
#include "content/scenes/gameplay/JobObjective.h"
#include "engine/Runtime.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/damage/RigIntegrity.h"
#include "game/gameplay/zones/TrailerConnectorScript.h"

namespace content {

class FreeDrive : public engine::Component {
public:
    engine::Ref<game::GamePlayController> controller;
    engine::Ref<game::RigIntegrity> integrity;
    engine::Ref<game::TrailerConnectorScript> hitch;
    engine::Ref<JobObjective> objective;
    engine::Ref<engine::GameObject> pickup;     // the depot's jobs yard
    engine::Ref<engine::GameObject> jobScreen;  // the delivery screen
    engine::Ref<engine::Button> collectButton;  // its Collect
    // Where the yard, its parked trailer and the coupled rig stand at each job's depot; a job
    // whose depot has no yard leaves the yard where it is.
    struct Yard {
        bool set = false;
        engine::Vec3 pickup, trailer, rigSpot;
        float pickupYaw = 0, trailerYaw = 0;
    };
    std::vector<Yard> yards;  // by job
    engine::Ref<engine::GameObject> trailer, rigSpot;

    // The delivery screen's Collect in the free drive: pays, and the drive goes on.
    void Collect();
    int deliveries() const { return deliveries_; }

    void Start() override;

    const engine::OperationTable* Operations() const override;

private:
    void HandBackTruck();
    void MoveYardTo(int job);
    int deliveries_ = 0;
};

// Makes the level under `root` a free drive: its yard opens again after each delivery, the
// depots stand on the minimap, and the delivery screen's Collect goes on driving.
void MakeFreeDrive(engine::Runtime& rt, engine::GameObject* root, const LevelData& level,
                   game::GamePlayController* c, game::RigIntegrity* integrity,
                   JobObjective* objective, engine::GameObject* jobScreen,
                   engine::Button* collectButton);

}  // namespace content
