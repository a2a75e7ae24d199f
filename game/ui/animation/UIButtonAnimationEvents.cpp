/*
 * Connects the object's button to a click animation layered on the inherited show, loop and hide
 * behaviour. A click first clears running tweens and returns the object to its initial values,
 * then plays the animation. PlayWithHandlers is given the two handlers as strings, which match the
 * names registered in the operation table, and completion hands control to the inherited loop.
 */
#include "game/ui/animation/UIButtonAnimationEvents.h"

namespace game {

void UIButtonAnimationEvents::Awake() {
    UIViewAnimationEvents::Awake();
    targetButton = gameObject().GetComponent<engine::Button>();
    if (engine::Button* b = targetButton.get()) {
        engine::Ref<UIButtonAnimationEvents> self(this);
        // The listener can outlive this component, so it goes through the reference and does
        // nothing once that yields null.
        b->onClick.AddListener([self] {
            if (auto* s = self.get()) s->targetButtonOnClick();
        });
    }
}

void UIButtonAnimationEvents::targetButtonOnClick() {
    ResetTweens();
    ResetInitialValues();
    // The resets have already run here, so a click with its animation disabled still ends a
    // running loop.
    if (!OnClick || !OnClick->enabled) return;
    PlayWithHandlers(*OnClick, "OnAnimationStarted_OnButtonClick",
                     "OnAnimationCompleted_OnButtonClick");
}

void UIButtonAnimationEvents::OnAnimationStarted_OnButtonClick() {
    if (OnClick) OnClick->OnAnimationStarted();
}

void UIButtonAnimationEvents::OnAnimationCompleted_OnButtonClick() {
    if (OnClick) OnClick->OnAnimationCompleted();
    StartLoop();
}

const engine::OperationTable* UIButtonAnimationEvents::Operations() const {
    using B = UIButtonAnimationEvents;
    static const auto table =
        engine::OperationTable()
            .Add("targetButtonOnClick", &B::targetButtonOnClick)
            .Add("OnAnimationStarted_OnButtonClick", &B::OnAnimationStarted_OnButtonClick)
            .Add("OnAnimationCompleted_OnButtonClick", &B::OnAnimationCompleted_OnButtonClick)
            .Inherit(ViewOperations());
    return &table;
}

}  // namespace game
