#pragma once
// The fuel-station goal of a level: park at the pump, watch the refuelling cut-scene, and the
// mission completes. Refuelling here is the level's goal; the pumps on the way (RefillPump)
// only fill the tank.
#include "game/gameplay/zones/CutSceneZone.h"

namespace game {

class FuelFilling : public CutSceneZone {
public:
    // Finds its controller itself, where a parking bay has it set by the scene.
    void Awake() override;
};

}  // namespace game
