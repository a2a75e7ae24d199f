/*
 * The one loop behind the enable and disable behaviours, which pass their own list and the wanted
 * state.
 */
#include "game/ui/behaviours/activation/ObjectSwitches.h"

namespace game::switches {

void SetAll(engine::Runtime& rt, const std::vector<engine::Ref<engine::GameObject>>& objects,
            bool active) {
    if (rt.tearingDown()) return;
    for (const auto& ref : objects)
        if (engine::GameObject* o = ref.get()) o->SetActive(active);
}

}  // namespace game::switches
