#pragma once
// The back key on the main menu opens the exit dialogue, or closes it when it is open.
#include "engine/Runtime.h"

namespace game {

class MainMenuBackHandler : public engine::Component {
public:
    engine::Template ExitDialogue;

    void Update() override;
    // Also bound to the menu's exit button.
    void GameExitButtonPressed();
    bool IsExitDialogueOpen() const { return static_cast<bool>(ExitDialogueInstance); }

    const engine::OperationTable* Operations() const override;

private:
    engine::Ref<engine::GameObject> ExitDialogueInstance;
};

}  // namespace game
