/*
 * Handles the back key one step per press, with the reference to the exit dialogue deciding the
 * step: set, the dialogue is destroyed; empty, CloseOpenPanel gets the first chance and
 * GameExitButtonPressed follows only if it closed nothing.
 */
#include "game/shell/menus/MainMenuBackHandler.h"

#include "game/shell/TimeScales.h"

namespace game {

void MainMenuBackHandler::Update() {
    auto& rt = runtime();
    if (!rt.input().BackKeyDown()) return;
    engine::LogDebug("Escape Button Pressed");
    if (!ExitDialogueInstance) {
        if (!CloseOpenPanel()) GameExitButtonPressed();
        return;
    }
    // Closing from here does not go through the dialogue's own "no" button, so the running time
    // scale is set here.
    rt.time().timeScale = TimeScales::kRunning;
    rt.Destroy(ExitDialogueInstance.get());
    ExitDialogueInstance = nullptr;
    engine::LogDebug("Destroy Exit Dialogue");
}

bool MainMenuBackHandler::CloseOpenPanel() {
    for (const auto& name : CloseButtons) {
        engine::GameObject* o = runtime().Find(name);
        auto* close = o ? o->GetComponent<engine::Button>() : nullptr;
        // A button that is missing, hidden or disabled is passed over and the next name is tried.
        // At most one button is pressed per call.
        if (close && close->isActiveAndEnabled() && close->IsInteractable()) {
            close->Press();
            return true;
        }
    }
    return false;
}

void MainMenuBackHandler::GameExitButtonPressed() {
    engine::LogDebug("Instantiating Exit Dialogue");
    if (!ExitDialogue) {
        engine::LogError("MainMenuBackHandler has no exit dialogue template");
        return;
    }
    ExitDialogueInstance = runtime().Instantiate(ExitDialogue);
}

const engine::OperationTable* MainMenuBackHandler::Operations() const {
    static const auto table = engine::OperationTable().Add(
        "GameExitButtonPressed", &MainMenuBackHandler::GameExitButtonPressed);
    return &table;
}

}  // namespace game
