/*
 * Checks anew after every frame; unset entries count as met, so an empty `ToCheck` activates
 * `ToEnable` at once.
 */
#include "game/ui/behaviours/activation/EnableWhenAllEnable.h"

namespace game {

void EnableWhenAllEnable::LateUpdate() {
    for (const auto& ref : ToCheck)
        if (engine::GameObject* o = ref.get(); o && !o->activeSelf()) return;
    for (const auto& ref : ToEnable)
        if (engine::GameObject* o = ref.get()) o->SetActive(true);
    if (SelfDestructAfter) runtime().Destroy(&gameObject());
}

}  // namespace game
