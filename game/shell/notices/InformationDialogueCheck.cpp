/*
 * Watches AdsState every frame and instantiates the information dialogue when the request flag is
 * raised.
 */
#include "game/shell/notices/InformationDialogueCheck.h"

#include "game/ads/AdsState.h"

namespace game {

void InformationDialogueCheck::Update() {
    auto& ads = AdsState::Get();
    if (!ads.WillShowInformationDialogue) return;
    // Lowered before the template test, so a missing template logs one error per request and not
    // one every frame.
    ads.WillShowInformationDialogue = false;
    if (!InformationDialogue) {
        engine::LogError("InformationDialogueCheck has no dialogue template");
        return;
    }
    InformationDialogueInstance = runtime().Instantiate(InformationDialogue);
}

}  // namespace game
