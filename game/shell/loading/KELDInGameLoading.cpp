/*
 * Replaces this scene on Start with the one KELDApplication::SceneToLoad returns.
 */
#include "game/shell/loading/KELDInGameLoading.h"

#include "game/shell/KELDApplication.h"

namespace game {

void KELDInGameLoading::Start() {
    runtime().scenes().LoadScene(KELDApplication::SceneToLoad());
}

}  // namespace game
