/*
 * Each frame this polls the back key and toggles the exit dialogue, with ExitDialogueInstance as
 * the only record of whether it is open. An empty reference leads into GameExitButtonPressed,
 * which instantiates the template; a filled one restores the time scale and destroys the dialogue.
 */
#include "game/shell/menus/MainMenuBackHandler.h"

#include "game/shell/TimeScales.h"

namespace game {

void MainMenuBackHandler::Update() {
    auto& rt = runtime();
    if (!rt.input().BackKeyDown()) return;
    engine::LogDebug("Escape Button Pressed");
    if (!ExitDialogueInstance) {
        GameExitButtonPressed();
        return;
    }
    rt.time().timeScale = TimeScales::kRunning;
    rt.Destroy(ExitDialogueInstance.get());
    // Cleared right after the destroy request, so IsExitDialogueOpen reports false at once and the
    // next back key opens a new dialogue.
    ExitDialogueInstance = nullptr;
    engine::LogDebug("Destroy Exit Dialogue");
}

void MainMenuBackHandler::GameExitButtonPressed() {
    engine::LogDebug("Instantiating Exit Dialogue");
    // Without a template the instance stays empty, so each further press logs this error again.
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
