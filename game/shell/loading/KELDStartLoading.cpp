/*
 * Start schedules LoadSceneToLoad 0.2 seconds after AnimationTime, so after 1.2 with the default;
 * Invoke is given the name registered in Operations.
 */
#include "game/shell/loading/KELDStartLoading.h"

namespace game {

void KELDStartLoading::Start() {
    Invoke("LoadSceneToLoad", AnimationTime + 0.2f);
}

void KELDStartLoading::LoadSceneToLoad() {
    runtime().scenes().LoadScene(SceneToLoad);
}

const engine::OperationTable* KELDStartLoading::Operations() const {
    static const auto table =
        engine::OperationTable().Add("LoadSceneToLoad", &KELDStartLoading::LoadSceneToLoad);
    return &table;
}

}  // namespace game
