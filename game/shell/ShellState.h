#pragma once
// Process-wide values of the app shell, owned by the runtime (engine::RT().State<ShellState>()).
#include <memory>

namespace game {

class KELDGameplaySettings;

struct ShellState {
    std::shared_ptr<KELDGameplaySettings> gameplaySettings;
    // Main-menu visits of this process; never persisted.
    int applicationMainMenuDisplayCount = 0;
    int sceneManagerMainMenuDisplayCount = 0;
};

}  // namespace game
