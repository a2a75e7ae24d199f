/*
 * Awake slows time as soon as the dialogue is created; "no" sets it running again and destroys the
 * dialogue, while "yes" goes through the shared QuitApplication.
 */
#include "game/shell/menus/ExitButtonMainMenuHandler.h"

#include "game/ads/AdInitializer.h"
#include "game/shell/TimeScales.h"

namespace game {

void ExitButtonMainMenuHandler::Awake() {
    runtime().time().timeScale = TimeScales::kBehindDialogue;
    engine::LogDebug("Exit Dialogue");
    AdInitializer::ShowMainMenuExitDialogueAdd();
}

void ExitButtonMainMenuHandler::ExitGameplayNoPressed() {
    // No earlier scale is saved here, so closing sets the running one.
    runtime().time().timeScale = TimeScales::kRunning;
    runtime().Destroy(&gameObject());
}

void ExitButtonMainMenuHandler::ExitGameplayYesPressed() {
    QuitApplication();
}

// Needs no dialogue object, hence the global runtime. A call after a quit was requested resets the
// scale but does not quit twice.
void ExitButtonMainMenuHandler::QuitApplication() {
    auto& rt = engine::RT();
    rt.time().timeScale = TimeScales::kRunning;
    engine::LogDebug("Quting Application");
    // The whole quit: components hear of it and the preference store is written out.
    if (!rt.app().quitRequested()) rt.Quit();
}

const engine::OperationTable* ExitButtonMainMenuHandler::Operations() const {
    using C = ExitButtonMainMenuHandler;
    static const auto table = engine::OperationTable()
                                  .Add("ExitGameplayNoPressed", &C::ExitGameplayNoPressed)
                                  .Add("ExitGameplayYesPressed", &C::ExitGameplayYesPressed);
    return &table;
}

}  // namespace game
