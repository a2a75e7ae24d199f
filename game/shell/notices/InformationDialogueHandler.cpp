/*
 * Fills the information notice from AdsState when it starts, and on dismissal sets the time scale
 * to running and destroys the notice's own object.
 */
#include "game/shell/notices/InformationDialogueHandler.h"

#include "game/ads/AdsState.h"
#include "game/shell/TimeScales.h"

namespace game {

void InformationDialogueHandler::Start() {
    auto& ads = AdsState::Get();
    // Text and heading are optional: an unset reference is skipped and the other is still filled.
    // The values are copied once, so later changes in AdsState don't reach an open notice.
    if (auto* t = Text.get()) t->text = ads.InformationDialogueText;
    if (auto* h = Heading.get()) h->text = ads.InformationDialogueHeading;
}

void InformationDialogueHandler::DoneInformation() {
    runtime().time().timeScale = TimeScales::kRunning;
    // The whole notice object goes, not just this component.
    runtime().Destroy(&gameObject());
}

const engine::OperationTable* InformationDialogueHandler::Operations() const {
    static const auto table = engine::OperationTable().Add(
        "DoneInformation", &InformationDialogueHandler::DoneInformation);
    return &table;
}

}  // namespace game
