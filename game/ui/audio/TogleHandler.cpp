/*
 * Polls the toggle found on its own object at start and calls SetActive only when an object's
 * state differs from the wanted one.
 */
#include "game/ui/audio/TogleHandler.h"

namespace game {

void TogleHandler::Start() {
    Tog = gameObject().GetComponent<engine::Toggle>();
}

void TogleHandler::Update() {
    engine::Toggle* t = Tog.get();
    if (!t) return;
    const bool on = t->isOn();
    if (engine::GameObject* o = OnOn.get(); o && o->activeSelf() != on) o->SetActive(on);
    if (engine::GameObject* o = OnOff.get(); o && o->activeSelf() == on) o->SetActive(!on);
}

}  // namespace game
