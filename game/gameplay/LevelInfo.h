#pragma once
// What the mission controller needs to know of one level.
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace game {

struct LevelInfo {
    // Position and rotation at which the vehicle starts.
    engine::Ref<engine::GameObject> VehiclePosition;
    // Help text shown in the controller's `ObjectiveText`.
    std::string LevelHelpText;
    // Objective shown in the controller's `MainObjectiveText`.
    std::string ObjectiveText;
    // Road pieces that belong to the level; all are activated with it.
    std::vector<engine::Ref<engine::GameObject>> connectedRoads;
};

}  // namespace game
