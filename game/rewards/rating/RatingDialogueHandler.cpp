/*
 * Handles the answer to the rating prompt. Each button counts once, guarded by answered_, then
 * starts or stops the reminders that match the prompt's Type and closes it through DoneRating. The
 * game speed found in Awake is given back on closing.
 */
#include "game/rewards/rating/RatingDialogueHandler.h"

#include "game/rewards/rating/RatingStorePage.h"
#include "game/progress/store/PrefKeys.h"

namespace game {

void RatingDialogueHandler::Awake() {
    foundTimeScale_ = runtime().time().timeScale;
}

// The prompt can open over a complete or fail screen; closing it must not set that screen's
// slowed game running again, so it gives back the scale it found.
void RatingDialogueHandler::DoneRating() {
    runtime().time().timeScale = foundTimeScale_;
    runtime().Destroy(&gameObject());
}

void RatingDialogueHandler::RateButtonPressed() {
    if (answered_) return;
    answered_ = true;
    OpenAppStorePage();
    DoneRating();
    if (auto* r = RatingSystem::Instance()) {
        // Type is read after DoneRating has asked for the destruction, which counts on Destroy not
        // freeing the object at once. Only the reminder that raised this prompt is stopped; an
        // event-based prompt stops neither.
        if (Type == RatingDialogueType::DayBased) r->StopDayBasedRatingRemindMeLatter();
        if (Type == RatingDialogueType::LaunchCountBased) r->StopLaunchCountRemindMeLatter();
    }
    // Of the three answers only this one sets the flag; "not now" stops the matching reminder and
    // leaves the flag alone.
    runtime().prefs().SetInt(PrefKeys::RatingSystemDisabled, 1);
}

void RatingDialogueHandler::NotNowButtonPressed() {
    if (answered_) return;
    answered_ = true;
    DoneRating();
    if (auto* r = RatingSystem::Instance()) {
        if (Type == RatingDialogueType::DayBased) r->StopDayBasedRatingRemindMeLatter();
        if (Type == RatingDialogueType::LaunchCountBased) r->StopLaunchCountRemindMeLatter();
    }
}

void RatingDialogueHandler::RemindMeLatterButtonPressed() {
    if (answered_) return;
    answered_ = true;
    if (auto* r = RatingSystem::Instance()) {
        if (Type == RatingDialogueType::LaunchCountBased) r->StartLaunchCountRemindMeLatter();
        if (Type == RatingDialogueType::DayBased) r->StartDayBasedRatingRemindMeLatter();
        // An event-based prompt has no reminder of its own here, so both the launch count and the
        // day count are started.
        if (Type == RatingDialogueType::EventBaseds) {
            r->StartLaunchCountRemindMeLatter();
            r->StartDayBasedRatingRemindMeLatter();
        }
    }
    DoneRating();
}

void RatingDialogueHandler::OnDestroy() {
    engine::LogDebug("Script was destroyed");
    // Also covers a prompt destroyed without a button press, which never passes through
    // DoneRating.
    runtime().time().timeScale = foundTimeScale_;
}

const engine::OperationTable* RatingDialogueHandler::Operations() const {
    static const auto table =
        engine::OperationTable()
            .Add("RateButtonPressed", &RatingDialogueHandler::RateButtonPressed)
            .Add("NotNowButtonPressed", &RatingDialogueHandler::NotNowButtonPressed)
            .Add("RemindMeLatterButtonPressed", &RatingDialogueHandler::RemindMeLatterButtonPressed)
            .Add("DoneRating", &RatingDialogueHandler::DoneRating);
    return &table;
}

}  // namespace game
