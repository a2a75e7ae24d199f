/*
 * Locks or unlocks a level button by setting its input state and its overlay together, so a button
 * that looks locked does not respond either. SelectionSceneButtons calls the pair directly, and
 * the operation table offers them by name.
 */
#include "game/progress/selection/levelmap/LevelSelectionButton.h"

#include "game/progress/selection/SelectionHelpers.h"

namespace game {

// The object may carry a Button, a Toggle or both; whichever is present is set.
void LevelSelectionButton::SetInteractable(bool value) {
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->interactable = value;
    if (auto* toggle = gameObject().GetComponent<engine::Toggle>()) toggle->interactable = value;
}

void LevelSelectionButton::LockButton() {
    SetInteractable(false);
    selection::SetActive(Lock, true);
}

void LevelSelectionButton::UnlockButton() {
    SetInteractable(true);
    selection::SetActive(Lock, false);
}

const engine::OperationTable* LevelSelectionButton::Operations() const {
    static const auto table = engine::OperationTable()
                                  .Add("LockButton", &LevelSelectionButton::LockButton)
                                  .Add("UnlockButton", &LevelSelectionButton::UnlockButton);
    return &table;
}

}  // namespace game
