#pragma once
// A parking bay that ends the mission: the parking hold, then a cut-scene, then completion.
#include "game/gameplay/zones/CutSceneZone.h"

namespace game {

class ParkingHandler : public CutSceneZone {};

}  // namespace game
