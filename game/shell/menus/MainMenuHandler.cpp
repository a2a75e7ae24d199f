/*
 * Start asks for the game-start ad through TestIconAdShow, which reschedules itself until AdsState
 * reports that it is initialized. The scene loading methods are independent of that wait and pass
 * straight to KELDApplication.
 */
#include "game/shell/menus/MainMenuHandler.h"

#include "game/ads/AdInitializer.h"
#include "game/shell/KELDApplication.h"
#include "game/shell/SceneNames.h"

namespace game {

void MainMenuHandler::Start() {
    TestIconAdShow();
}

void MainMenuHandler::LoadScene(const std::string& name) {
    KELDApplication::LoadLevel(name);
}

void MainMenuHandler::LoadAdsTestSceneWithLoadingScreen() {
    KELDApplication::LoadLevel(SceneNames::AdsTestScene);
}

void MainMenuHandler::TestIconAdShow() {
    // The chain of calls ends with the first one that finds the flag set: if that happens 2.5
    // seconds after Start, the checks at about 0, 1 and 2 seconds reschedule and the one at 3
    // shows the ad.
    if (AdsState::Get().initialized)
        AdInitializer::ShowGameStartedAdd();
    else
        Invoke("TestIconAdShow", 1.0f);
}

const engine::OperationTable* MainMenuHandler::Operations() const {
    using C = MainMenuHandler;
    static const auto table =
        engine::OperationTable()
            .Add("LoadScene", &C::LoadScene)
            .Add("LoadAdsTestSceneWithLoadingScreen", &C::LoadAdsTestSceneWithLoadingScreen)
            .Add("TestIconAdShow", &C::TestIconAdShow);
    // "TestIconAdShow" is also the text given to Invoke above, so a change of name has to be made
    // in both places.
    return &table;
}

}  // namespace game
