/*
 * Tells the tutorial manager that the control of a step has been used. On-screen controls arrive
 * by name through the operation table with fixed steps 1 to 4, while Update polls the keyboard and
 * can answer steps 1 to 3. Both routes end in Report, which does nothing without a manager.
 */
#include "game/gameplay/tutorial/TutorialCompleteTests.h"

#include "game/gameplay/tutorial/TutorialManager.h"

namespace game {

void TutorialCompleteTests::Report(int step) {
    if (auto* manager = Manager.get()) manager->TutorialHelpDidCompleted(step);
}

void TutorialCompleteTests::DriveCarPressed() {
    Report(1);
}
void TutorialCompleteTests::RacePressed() {
    Report(2);
}
void TutorialCompleteTests::BrakePressed() {
    Report(3);
}
void TutorialCompleteTests::ControlCarPressed() {
    Report(4);
}

void TutorialCompleteTests::Update() {
    auto* manager = Manager.get();
    if (!manager) return;
    // Only a step whose hint is on screen counts, so its control has been shown first. Driving
    // forward with the keys also answers the gear hint: forward is the gear they chose.
    const int step = manager->CurrentHelpToShowShownIndex;
    // The sign is tested first because a negative index cast to size_t would become a huge value.
    if (step < 0 || static_cast<size_t>(step) >= manager->Tutorial.size()) return;
    auto* hint = manager->Tutorial[static_cast<size_t>(step)].HelpGO.get();
    if (!hint || !hint->activeSelf()) return;
    auto& in = runtime().input();
    if (!keysResolved_) {
        keysResolved_ = true;
        // The order of these names fixes the slots read below: 0 and 1 mean forward, 2 to 4 mean
        // braking.
        for (size_t i = 0; i < keys_.size(); ++i)
            keys_[i] = in.KeyIdOf(std::array{"up", "w", "space", "down", "s"}[i]);
    }
    const bool forward = in.GetKey(keys_[0]) || in.GetKey(keys_[1]);
    const bool braking = in.GetKey(keys_[2]) || in.GetKey(keys_[3]) || in.GetKey(keys_[4]);
    // The step was copied before reporting, so holding forward and brake together cannot answer
    // steps 2 and 3 in one call.
    if (forward && (step == 1 || step == 2)) Report(step);
    if (braking && step == 3) Report(step);
}

void TutorialCompleteTests::AllHelpDone() {
    // Destroys this component, which ends its polling as well.
    runtime().Destroy(this);
}

const engine::OperationTable* TutorialCompleteTests::Operations() const {
    using C = TutorialCompleteTests;
    static const auto table = engine::OperationTable()
                                  .Add("DriveCarPressed", &C::DriveCarPressed)
                                  .Add("RacePressed", &C::RacePressed)
                                  .Add("BrakePressed", &C::BrakePressed)
                                  .Add("ControlCarPressed", &C::ControlCarPressed)
                                  .Add("AllHelpDone", &C::AllHelpDone);
    return &table;
}

}  // namespace game
