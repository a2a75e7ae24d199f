/*
 * Puts the update text from AdsState on the notice and closes it on either answer. Both buttons go
 * through Done, so the time scale is restored and the object destroyed in one place.
 */
#include "game/shell/notices/UpdateDialogueHandler.h"

#include "game/ads/AdsState.h"
#include "game/shell/FacadeLinks.h"
#include "game/shell/TimeScales.h"

namespace game {

void UpdateDialogueHandler::Start() {
    if (auto* t = UpdateText.get()) t->text = AdsState::Get().UpdateDialogueText;
}

void UpdateDialogueHandler::UpdateButtonPress() {
    // Opens the page first, while the notice still exists, then closes it the same way as a
    // refusal.
    FacadeLinks::OpenStorePage();
    Done();
}

void UpdateDialogueHandler::NotNowButtonPressed() {
    // Nothing is recorded about the refusal here; the notice just closes.
    Done();
}

void UpdateDialogueHandler::Done() {
    runtime().time().timeScale = TimeScales::kRunning;
    runtime().Destroy(&gameObject());
}

const engine::OperationTable* UpdateDialogueHandler::Operations() const {
    using C = UpdateDialogueHandler;
    // Done is registered as well, so it can be called by name without going through either button.
    static const auto table = engine::OperationTable()
                                  .Add("UpdateButtonPress", &C::UpdateButtonPress)
                                  .Add("NotNowButtonPressed", &C::NotNowButtonPressed)
                                  .Add("Done", &C::Done);
    return &table;
}

}  // namespace game
