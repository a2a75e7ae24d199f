#pragma once
// On the main menu's exit dialogue: "no" closes it, "yes" quits the app.
#include "engine/Runtime.h"

namespace game {

class ExitButtonMainMenuHandler : public engine::Component {
public:
    // Creation of the dialogue: play slows behind it and the facade hears of the moment.
    void Awake() override;

    void ExitGameplayNoPressed();
    void ExitGameplayYesPressed();
    // What "yes" does, also for the window's close button: the app quits as a whole.
    static void QuitApplication();

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
