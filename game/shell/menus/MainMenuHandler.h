#pragma once
// Main-menu scene changes for buttons, and the game-start ad, which waits until the ad system
// has started.
#include <string>

#include "engine/Runtime.h"

namespace game {

class MainMenuHandler : public engine::Component {
public:
    void Start() override;

    void LoadScene(const std::string& name);
    void LoadAdsTestSceneWithLoadingScreen();
    // The game-start ad once the facade is ready; until then asked again every second.
    void TestIconAdShow();

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
