#pragma once
// The back key on the main menu closes the exit dialogue when it is open, else the open panel
// or dialogue (through its own close button, so its ad moment and transition run), and opens
// the exit dialogue only when nothing else is open.
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace game {

class MainMenuBackHandler : public engine::Component {
public:
    engine::Template ExitDialogue;
    // Close buttons of the menu's panels and dialogues, the topmost first. Looked up as the key
    // is pressed: the dialogues among them are made when they open.
    std::vector<std::string> CloseButtons;

    void Update() override;
    // Also bound to the menu's exit button.
    void GameExitButtonPressed();
    bool IsExitDialogueOpen() const { return static_cast<bool>(ExitDialogueInstance); }

    const engine::OperationTable* Operations() const override;

private:
    engine::Ref<engine::GameObject> ExitDialogueInstance;
    bool CloseOpenPanel();
};

}  // namespace game
