/*
 * Walks through the tutorial list one step at a time. ScheduleHelpWithIndex makes a step current
 * and delays ShowHelp, which shows the hint and its control; TutorialHelpDidCompleted hides the
 * hint and schedules the next step. CurrentHelpToShowShownIndex carries the step across the delay,
 * because ShowHelp takes no argument. Once AllHelpDone has set ended_, the other steps return
 * without effect.
 */
#include "game/gameplay/tutorial/TutorialManager.h"

#include "game/gameplay/GameplayHelpers.h"

namespace game {

void TutorialManager::Start() {
    CurrentHelpToShowShownIndex = 0;
    gameplay::SetActive(TutorialUIParent, true);
    for (auto& step : Tutorial) {
        gameplay::SetActive(step.HelpGO, false);
        gameplay::SetActive(step.GoOnCompletion, false);
        // Controls start hidden so that each one appears together with the hint that explains it.
        gameplay::SetActive(step.ControlGO, false);
    }
    ScheduleHelpWithIndex(0);
}

void TutorialManager::ScheduleHelpWithIndex(int ind) {
    if (ended_ || !gameplay::ValidIndex(Tutorial, ind)) return;
    // The step becomes current before its delay starts, so during the delay the index already
    // names a step whose hint is not on screen.
    CurrentHelpToShowShownIndex = ind;
    Invoke("ShowHelp", Tutorial[static_cast<size_t>(ind)].Delay);
}

void TutorialManager::ShowHelp() {
    if (ended_ || !gameplay::ValidIndex(Tutorial, CurrentHelpToShowShownIndex)) return;
    const auto& step = Tutorial[static_cast<size_t>(CurrentHelpToShowShownIndex)];
    gameplay::SetActive(step.HelpGO, true);
    gameplay::SetActive(step.ControlGO, true);
}

void TutorialManager::TutorialHelpDidCompleted(int ind) {
    // The manager removes itself at the end of the frame it ended in; reports after the end
    // belong to a tutorial that is over.
    if (ended_) return;
    // With five steps, a report of 4 ends the tutorial. This test comes before the current-step
    // test below, so it does not depend on which step is current.
    if (!Tutorial.empty() && ind == static_cast<int>(Tutorial.size()) - 1) {
        // Both tutorial components on this object end together.
        gameObject().SendMessage("AllHelpDone");
    }
    // A repeated report, such as 1 when step 2 is already current, stops here and cannot skip a
    // step.
    if (ind != CurrentHelpToShowShownIndex || !gameplay::ValidIndex(Tutorial, ind)) return;
    const auto& step = Tutorial[static_cast<size_t>(ind)];
    gameplay::SetActive(step.HelpGO, false);
    gameplay::SetActive(step.GoOnCompletion, true);
    ScheduleHelpWithIndex(ind + 1);
}

void TutorialManager::AllHelpDone() {
    if (ended_) return;
    ended_ = true;
    // A hint may still be waiting for its delay.
    CancelInvoke("ShowHelp");
    if (auto* ui = TutorialUIParent.get()) runtime().Destroy(ui);
    // Shows the controls of all steps, including any the player never reached, so that none stays
    // hidden after the tutorial.
    for (auto& step : Tutorial) gameplay::SetActive(step.ControlGO, true);
    runtime().Destroy(this);
}

const engine::OperationTable* TutorialManager::Operations() const {
    using C = TutorialManager;
    static const auto table = engine::OperationTable()
                                  .Add("ScheduleHelpWithIndex", &C::ScheduleHelpWithIndex)
                                  .Add("ShowHelp", &C::ShowHelp)
                                  .Add("TutorialHelpDidCompleted", &C::TutorialHelpDidCompleted)
                                  .Add("AllHelpDone", &C::AllHelpDone);
    return &table;
}

}  // namespace game
