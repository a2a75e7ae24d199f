/*
 * Start schedules Enable by name, and the operation table maps that name to the method.
 */
#include "game/ui/behaviours/activation/EnableAfterDelay.h"

namespace game {

void EnableAfterDelay::Start() {
    Invoke("Enable", Delay);
}

void EnableAfterDelay::Enable() {
    for (const auto& ref : Objects) {
        engine::GameObject* o = ref.get();
        if (!o) continue;
        o->SetActive(true);
        // Deactivating itself does not end the loop, so the remaining entries are still activated.
        if (disableSelf) gameObject().SetActive(false);
    }
}

const engine::OperationTable* EnableAfterDelay::Operations() const {
    static const auto table = engine::OperationTable().Add("Enable", &EnableAfterDelay::Enable);
    return &table;
}

}  // namespace game
