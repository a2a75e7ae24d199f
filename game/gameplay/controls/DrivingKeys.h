#pragma once
// The driving screen's buttons on the keyboard: a key presses its button as a click would,
// so a key does exactly what the button does and nothing the button could not.
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace game {

class DrivingKeys : public engine::Component {
public:
    struct Binding {
        std::string key;
        // The first of these that is shown and interactable is pressed (a lights button swaps
        // with its "off" twin; a pause key resumes from the pause screen).
        std::vector<engine::Ref<engine::Button>> buttons;
        // Pressed only while the mission runs (time scale 1); off, it answers only when the
        // game stands still (the pause screen), never under a dialogue.
        bool whileDriving = true;
        engine::KeyId id = 0;
    };
    std::vector<Binding> bindings;

    void Awake() override;
    void Update() override;
};

}  // namespace game
