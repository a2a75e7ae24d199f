#pragma once
// On the in-play exit dialogue: "no" closes it, "yes" leaves the mission for the main menu.
#include <string>

#include "engine/Runtime.h"

namespace game {

class ExitButtonGameplayHandler : public engine::Component {
public:
    std::string GameplayExitSceneName;  // set when the dialogue opens

    void Awake() override;
    void Start() override;

    void ExitGameplayNoPressed();
    void ExitGameplayYesPressed();
    // The time scale that held when the dialogue opened: 1 in a running mission, the pause's
    // or the ending's own scale otherwise, so closing the dialogue does not wake a stopped game.
    float TimeScaleToRestore() const { return previousTimeScale_; }

    const engine::OperationTable* Operations() const override;

private:
    float previousTimeScale_ = 1.0f;
};

}  // namespace game
