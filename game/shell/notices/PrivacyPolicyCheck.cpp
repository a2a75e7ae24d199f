/*
 * Polls AdsState each frame and turns a raised privacy request into one dialogue instance.
 */
#include "game/shell/notices/PrivacyPolicyCheck.h"

#include "game/ads/AdsState.h"

namespace game {

void PrivacyPolicyCheck::Update() {
    auto& ads = AdsState::Get();
    if (!ads.WillShowPrivacyDialogue) return;
    // Consumed even when the template is missing; otherwise the error below would repeat on every
    // frame.
    ads.WillShowPrivacyDialogue = false;
    if (!PrivacyDialogue) {
        engine::LogError("PrivacyPolicyCheck has no dialogue template");
        return;
    }
    PrivacyDialogueInstance = runtime().Instantiate(PrivacyDialogue);
}

}  // namespace game
