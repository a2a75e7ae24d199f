/*
 * Looks up the controller in the scene before the shared Awake runs; a failed search is logged and
 * leaves gPController empty.
 */
#include "game/gameplay/zones/FuelFilling.h"

#include "game/gameplay/GamePlayController.h"

namespace game {

void FuelFilling::Awake() {
    gPController = runtime().FindObjectOfType<GamePlayController>(true);
    if (!gPController) engine::LogError("FuelFilling finds no GamePlayController in the scene");
    CutSceneZone::Awake();
}

}  // namespace game
