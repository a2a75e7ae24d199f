/*
 * Checks AdsState each frame and instantiates the update dialogue once for each raised main menu
 * request.
 */
#include "game/shell/notices/UpdateDialogueShowTest.h"

#include "game/ads/AdsState.h"

namespace game {

void UpdateDialogueShowTest::Update() {
    auto& ads = AdsState::Get();
    if (!ads.WillShowUpdateDialogueOnMainMenu) return;
    // Lowered before the template is checked, so a missing template costs one log line per
    // request.
    ads.WillShowUpdateDialogueOnMainMenu = false;
    if (!UpdateDialogue) {
        engine::LogError("UpdateDialogueShowTest has no dialogue template");
        return;
    }
    UpdateDialogueInstance = runtime().Instantiate(UpdateDialogue);
}

}  // namespace game
