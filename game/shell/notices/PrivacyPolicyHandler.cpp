/*
 * Shows the privacy text from AdsState and handles both ways out of the notice. Either button ends
 * in Done, which resumes time, destroys the notice and then moves on to tracking consent and
 * notifications.
 */
#include "game/shell/notices/PrivacyPolicyHandler.h"

#include "game/ads/AdsState.h"
#include "game/shell/FacadeLinks.h"
#include "game/shell/TimeScales.h"

namespace game {

void PrivacyPolicyHandler::Start() {
    if (auto* t = Text.get()) t->text = AdsState::Get().PrivacyDialogueText;
}

void PrivacyPolicyHandler::Done() {
    runtime().time().timeScale = TimeScales::kRunning;
    runtime().Destroy(&gameObject());
    // These calls follow the destroy request but use no member of this component, so they don't
    // depend on the notice still existing.
    FacadeLinks::CheckTrackingConsent();
    FacadeLinks::StartNotifications();
}

void PrivacyPolicyHandler::PrivacyButtonPress() {
    const std::string url = AdsState::Get().PrivacyDialogueURL;
    engine::LogDebug("Opening URL " + url);
    runtime().app().OpenURL(url);
    // Opening the policy also counts as closing the notice, so consent and notifications follow
    // here too.
    Done();
}

const engine::OperationTable* PrivacyPolicyHandler::Operations() const {
    using C = PrivacyPolicyHandler;
    static const auto table = engine::OperationTable()
                                  .Add("Done", &C::Done)
                                  .Add("PrivacyButtonPress", &C::PrivacyButtonPress);
    return &table;
}

}  // namespace game
