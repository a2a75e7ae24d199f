/*
 * The back key works as a toggle on ExitDialogueInstance: a live instance is destroyed and its
 * saved time scale restored, otherwise one is made from the template. The dialogue's own handler
 * does the slowing.
 */
#include "game/shell/menus/GamePlaySceneBackHandler.h"

#include "game/ads/AdInitializer.h"
#include "game/shell/menus/ExitButtonGameplayHandler.h"
#include "game/shell/TimeScales.h"

namespace game {

void GamePlaySceneBackHandler::Start() {
    AdInitializer::ShowGamePlayStartAdd();
}

void GamePlaySceneBackHandler::Update() {
    auto& rt = runtime();
    if (!rt.input().BackKeyDown()) return;
    engine::LogDebug("Escape Button Pressed");
    if (auto* open = ExitDialogueInstance.get()) {
        // Back to the phase the dialogue interrupted (a paused mission stays paused).
        auto* handler = open->GetComponentInChildren<ExitButtonGameplayHandler>(true);
        // A dialogue without the handler has no saved scale, so play simply resumes.
        rt.time().timeScale = handler ? handler->TimeScaleToRestore() : TimeScales::kRunning;
        rt.Destroy(open);
        // Cleared at once, so IsExitDialogueOpen is false from here on.
        ExitDialogueInstance = nullptr;
        engine::LogDebug("Destroy Exit Dialogue");
        return;
    }
    engine::LogDebug("Instantiating Exit Dialogue");
    if (!ExitDialogue) {
        engine::LogError("GamePlaySceneBackHandler has no exit dialogue template");
        return;
    }
    ExitDialogueInstance = rt.Instantiate(ExitDialogue);
}

}  // namespace game
