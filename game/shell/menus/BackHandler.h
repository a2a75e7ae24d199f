#pragma once
// The back key on a screen that always goes back to one scene, loaded directly.
#include <string>

#include "engine/Runtime.h"

namespace game {

class BackHandler : public engine::Component {
public:
    std::string BackSceneName = "MainMenu";

    void Update() override;
};

}  // namespace game
