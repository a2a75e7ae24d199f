/*
 * Loads BackSceneName in the frame the back key goes down, without asking for confirmation.
 */
#include "game/shell/menus/BackHandler.h"

namespace game {

void BackHandler::Update() {
    auto& rt = runtime();
    if (!rt.input().BackKeyDown()) return;
    engine::LogDebug("selectionscene Back1 ");
    rt.scenes().LoadScene(BackSceneName);
    engine::LogDebug("selectionscene Back 2");
}

}  // namespace game
