/*
 * Connects the object's toggle to an animation layered on the inherited show, loop and hide
 * behaviour. A change first clears running tweens and returns the object to its initial values,
 * then plays the animation. The handler strings passed along must stay equal to the names in the
 * operation table, and completion hands control to the inherited loop.
 */
#include "game/ui/animation/UIToggleAnimationEvents.h"

namespace game {

void UIToggleAnimationEvents::Awake() {
    UIViewAnimationEvents::Awake();
    targetToggle = gameObject().GetComponent<engine::Toggle>();
    if (engine::Toggle* t = targetToggle.get()) {
        engine::Ref<UIToggleAnimationEvents> self(this);
        // The reference is checked on each change because the toggle may still call the listener
        // after this component has gone.
        t->onValueChanged.AddListener([self](bool on) {
            if (auto* s = self.get()) s->targetToggleOnClick(on);
        });
    }
}

// The new value is ignored: switching on and switching off play the same animation.
void UIToggleAnimationEvents::targetToggleOnClick(bool) {
    ResetTweens();
    ResetInitialValues();
    if (!OnValueChange || !OnValueChange->enabled) return;
    PlayWithHandlers(*OnValueChange, "OnAnimationStarted_OnValueChange",
                     "OnAnimationCompleted_OnValueChange");
}

void UIToggleAnimationEvents::OnAnimationStarted_OnValueChange() {
    if (OnValueChange) OnValueChange->OnAnimationStarted();
}

void UIToggleAnimationEvents::OnAnimationCompleted_OnValueChange() {
    if (OnValueChange) OnValueChange->OnAnimationCompleted();
    StartLoop();
}

const engine::OperationTable* UIToggleAnimationEvents::Operations() const {
    using T = UIToggleAnimationEvents;
    static const auto table =
        engine::OperationTable()
            .Add("targetToggleOnClick", &T::targetToggleOnClick)
            .Add("OnAnimationStarted_OnValueChange", &T::OnAnimationStarted_OnValueChange)
            .Add("OnAnimationCompleted_OnValueChange", &T::OnAnimationCompleted_OnValueChange)
            .Inherit(ViewOperations());
    return &table;
}

}  // namespace game
