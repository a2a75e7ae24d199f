#pragma once
// The back key on the level-selection scene goes straight back to the main menu.
#include <string>

#include "engine/Runtime.h"

namespace game {

class SelectionScreenBackHandler : public engine::Component {
public:
    std::string MainMenuSceneName = "MainMenu";

    void Start() override;
    void Update() override;
};

}  // namespace game
