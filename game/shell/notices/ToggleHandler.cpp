/*
 * Keeps two objects in opposite active states according to a toggle on the same object. Awake
 * finds the toggle and subscribes to its changes, Apply does the switching, and OnDestroy
 * unsubscribes.
 */
#include "game/shell/notices/ToggleHandler.h"

namespace game {

void ToggleHandler::Awake() {
    auto* toggle = gameObject().GetComponent<engine::Toggle>();
    valueToggle = toggle;
    if (!toggle) {
        engine::LogWarning("ToggleHandler on " + gameObject().name() + " has no toggle");
        return;
    }
    // The listener holds a reference that it checks on each call, not a bare this, so a change
    // arriving after the handler is gone does nothing.
    engine::Ref<ToggleHandler> self = this;
    listener_ = toggle->onValueChanged.AddListener([self](bool) {
        if (auto* h = self.get()) h->Apply();
    });
}

void ToggleHandler::OnEnable() {
    Apply();
}

void ToggleHandler::Start() {
    Apply();
}

void ToggleHandler::OnDestroy() {
    if (auto* t = valueToggle.get()) t->onValueChanged.RemoveListener(listener_);
}

void ToggleHandler::Apply() {
    auto* toggle = valueToggle.get();
    if (!toggle) return;
    // Reads the toggle itself instead of the event's value, so OnEnable and Start can call this
    // without any change having happened. With no toggle, both objects keep their state.
    const bool on = toggle->isOn();
    if (auto* o = onGameObject.get()) o->SetActive(on);
    if (auto* o = offGameObject.get()) o->SetActive(!on);
}

}  // namespace game
