/*
 * Awake saves the time scale, Start replaces it with the slower one for dialogues, and the answer
 * decides what follows: "no" puts the saved scale back, "yes" sets the running scale and loads the
 * exit scene. GamePlaySceneBackHandler reads the same saved scale when the back key closes the
 * dialogue.
 */
#include "game/shell/menus/ExitButtonGameplayHandler.h"

#include "game/ads/AdInitializer.h"
#include "game/shell/KELDApplication.h"
#include "game/shell/KELDGameplaySettings.h"
#include "game/shell/TimeScales.h"

namespace game {

void ExitButtonGameplayHandler::Awake() {
    // Taken at creation, before anything of the dialogue changes the scale.
    previousTimeScale_ = runtime().time().timeScale;
}

void ExitButtonGameplayHandler::Start() {
    // Must stay after the saving in Awake, or "no" would restore the dialogue's own scale.
    runtime().time().timeScale = TimeScales::kBehindDialogue;
    AdInitializer::ShowGameplayExitDialogueAdd();
    GameplayExitSceneName = KELDGameplaySettings::getMAIN_MENU_NAME();
}

void ExitButtonGameplayHandler::ExitGameplayNoPressed() {
    runtime().time().timeScale = previousTimeScale_;
    runtime().Destroy(&gameObject());
}

void ExitButtonGameplayHandler::ExitGameplayYesPressed() {
    // The saved scale is not used here: it may be that of a paused mission, and the next scene has
    // to run.
    runtime().time().timeScale = TimeScales::kRunning;
    // Pressed before the dialogue's first frame: the name is not set yet.
    if (GameplayExitSceneName.empty())
        GameplayExitSceneName = KELDGameplaySettings::getMAIN_MENU_NAME();
    KELDApplication::LoadLevel(GameplayExitSceneName);
    AdInitializer::ShowBackToMainMenuScreenAdd();
}

const engine::OperationTable* ExitButtonGameplayHandler::Operations() const {
    using C = ExitButtonGameplayHandler;
    static const auto table = engine::OperationTable()
                                  .Add("ExitGameplayNoPressed", &C::ExitGameplayNoPressed)
                                  .Add("ExitGameplayYesPressed", &C::ExitGameplayYesPressed);
    return &table;
}

}  // namespace game
