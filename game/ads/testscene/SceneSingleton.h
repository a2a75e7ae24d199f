#pragma once
// A scene object that survives scene loads and exists once: a later copy removes itself.
#include "engine/Runtime.h"

namespace game {

class SceneSingleton : public engine::Component {
public:
    // The instance; looked up among the scene's objects, else made on a new object.
    static SceneSingleton* Instance();
    void Awake() override;
};

// Asks for the singleton and goes back to the main menu.
class SceneSingletonGetTest : public engine::Component {
public:
    void GetInstance();
    void GoToMainMenuButtonPressed();
    const engine::OperationTable* Operations() const override;
};

// The test scene's title; no behaviour.
class TitleGUI : public engine::Component {};

}  // namespace game
