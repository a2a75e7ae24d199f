/*
 * Leaves the ad test scene by loading the level "MainMenu", and publishes that step by name so
 * that a button can trigger it.
 */
#include "game/ads/testscene/AdsTestSceneHandler.h"

#include "game/shell/KELDApplication.h"

namespace game {

void AdsTestSceneHandler::BackButtonPressed() {
    KELDApplication::LoadLevel("MainMenu");
}

const engine::OperationTable* AdsTestSceneHandler::Operations() const {
    static const auto table =
        engine::OperationTable().Add("BackButtonPressed", &AdsTestSceneHandler::BackButtonPressed);
    return &table;
}

}  // namespace game
