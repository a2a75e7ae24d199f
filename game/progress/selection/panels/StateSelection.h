#pragma once
// The level (state) panel: a choice stores the level and hands over to the spinner.
#include "engine/Runtime.h"

namespace game {

class StateSelection : public engine::Component {
public:
    engine::Ref<engine::GameObject> MainMenu;  // the main menu panel
    engine::Ref<engine::GameObject> loadingSpin;
    engine::Ref<engine::GameObject> blackOut;

    void stateSelected(int stateNo);
    void backPresed();

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
