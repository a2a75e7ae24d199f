#pragma once
// Process-wide values of the app shell, owned by the runtime (engine::RT().State<ShellState>()).
#include <memory>

#include "engine/Ref.h"

namespace game {

class KELDGameplaySettings;
class GameplayScreensHandler;

struct ShellState {
    std::shared_ptr<KELDGameplaySettings> gameplaySettings;
    // Main-menu visits of this process; never persisted.
    int applicationMainMenuDisplayCount = 0;
    int sceneManagerMainMenuDisplayCount = 0;
    // The gameplay screens of the current gameplay scene; empty once that scene is gone.
    engine::Ref<GameplayScreensHandler> gameplayScreens;
};

}  // namespace game
