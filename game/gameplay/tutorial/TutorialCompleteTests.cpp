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

void TutorialCompleteTests::AllHelpDone() {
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
