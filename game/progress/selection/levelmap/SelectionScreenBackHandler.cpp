/*
 * Shows an ad when the component starts, then checks the back key on each update and loads the
 * scene named in MainMenuSceneName when it goes down.
 */
#include "game/progress/selection/levelmap/SelectionScreenBackHandler.h"

#include "game/ads/AdInitializer.h"

namespace game {

void SelectionScreenBackHandler::Start() {
    AdInitializer::ShowSelectionScreenEntredAd();
}

void SelectionScreenBackHandler::Update() {
    if (!runtime().input().BackKeyDown()) return;
    engine::LogDebug("selectionscene Back1 ");
    runtime().scenes().LoadScene(MainMenuSceneName);
    engine::LogDebug("selectionscene Back 2");
}

}  // namespace game
