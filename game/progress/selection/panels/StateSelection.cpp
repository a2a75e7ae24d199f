/*
 * Handles the level panel: an accepted pick hides the panel and shows the spinner, and going back
 * hides it and turns the main menu on.
 */
#include "game/progress/selection/panels/StateSelection.h"

#include "game/progress/store/PrefKeys.h"
#include "game/progress/selection/SelectionHelpers.h"
#include "game/progress/selection/MissionChoice.h"

namespace game {

using selection::SetActive;

void StateSelection::stateSelected(int stateNo) {
    // This call both tests and stores the level, so it has to come before the panels change.
    if (!MissionChoice::Instance().ChooseLevel(stateNo)) return;  // locked: nothing starts
    SetActive(blackOut, true);
    gameObject().SetActive(false);
    SetActive(loadingSpin, true);
}

void StateSelection::backPresed() {
    gameObject().SetActive(false);
    SetActive(MainMenu, true);
}

const engine::OperationTable* StateSelection::Operations() const {
    static const auto table = engine::OperationTable()
                                  .Add("stateSelected", &StateSelection::stateSelected)
                                  .Add("backPresed", &StateSelection::backPresed);
    return &table;
}

}  // namespace game
