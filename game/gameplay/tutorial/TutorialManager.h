#pragma once
// The step-by-step driving tutorial: each step's hint (and the control it teaches) appears after
// a delay and waits until the player uses that control.
#include <vector>

#include "engine/Runtime.h"
#include "game/gameplay/tutorial/TutorialHelp.h"

namespace game {

class TutorialManager : public engine::Component {
public:
    std::vector<TutorialHelp> Tutorial;  // in step order
    int CurrentHelpToShowShownIndex = 0;
    engine::Ref<engine::GameObject> TutorialUIParent;

    void Start() override;

    void ScheduleHelpWithIndex(int ind);
    // Run by name after the step's delay.
    void ShowHelp();
    void TutorialHelpDidCompleted(int ind);
    void AllHelpDone();

    const engine::OperationTable* Operations() const override;

private:
    bool ended_ = false;
};

}  // namespace game
