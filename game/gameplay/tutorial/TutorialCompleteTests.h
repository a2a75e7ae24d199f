#pragma once
// Connects the driving controls to the tutorial: each control reports its step when pressed,
// and so do the keys the race and brake hints name, so a keyboard driver is not held on a hint.
#include <array>

#include "engine/Runtime.h"

namespace game {

class TutorialManager;

class TutorialCompleteTests : public engine::Component {
public:
    engine::Ref<TutorialManager> Manager;

    void DriveCarPressed();    // step 1
    void RacePressed();        // step 2
    void BrakePressed();       // step 3
    void ControlCarPressed();  // step 4
    void AllHelpDone();
    void Update() override;

    const engine::OperationTable* Operations() const override;

private:
    void Report(int step);
    // The keys of the race and brake hints, numbered once: up, w, space, down, s.
    std::array<engine::KeyId, 5> keys_{};
    bool keysResolved_ = false;
};

}  // namespace game
