/*
 * Drives a view through show, loop and hide, using two flags to drop repeated requests. Show
 * activates the object, resets it and plays the show animation, whose completion starts the loop;
 * a disabled show animation goes straight to the loop. Hide plays its animation over whatever is
 * running, and its completion handler does the cleanup. Animations report back through handler
 * names listed in the operation table, so a renamed method needs its string changed in both
 * places.
 */
#include "game/ui/animation/UIViewAnimationEvents.h"

namespace game {

namespace {

bool IsOn(const std::unique_ptr<UIAnimationEvent>& e) {
    return e && e->enabled;
}

}  // namespace

void UIViewAnimationEvents::Start() {
    if (StartBehavior == UIViewStartBehavior::ShowOnStart) {
        // Show returns at once while Shown is set, so the flag is cleared to force a fresh show.
        Shown = false;
        Show();
    }
}

void UIViewAnimationEvents::OnEnable() {
    ResetTweens();
    ResetInitialValues();
    if (StartBehavior == UIViewStartBehavior::ShowOnEnable) {
        Shown = false;
        Show();
    }
}

void UIViewAnimationEvents::OnDisable() {
    ResetTweens();
    ResetInitialValues();
    Shown = false;
}

void UIViewAnimationEvents::Show() {
    if (Shown) return;
    Shown = true;
    DidHide = false;
    // Activation comes before the resets, so a tween started by OnEnable during activation is
    // stopped before this show plays.
    gameObject().SetActive(true);
    ResetTweens();
    ResetInitialValues();
    if (!IsOn(OnShow)) {
        StartLoop();
        return;
    }
    PlayWithHandlers(*OnShow, "OnAnimationStarted_OnShow", "OnAnimationCompleted_OnShow");
}

void UIViewAnimationEvents::Hide() {
    // A hide on an inactive object is dropped without setting DidHide.
    if (DidHide || !gameObject().activeInHierarchy()) return;
    DidHide = true;  // running tweens go on
    if (!IsOn(OnHide)) {
        engine::LogDebug("No Animation Enabled");
        gameObject().SetActive(false);
        return;
    }
    PlayWithHandlers(*OnHide, "OnAnimationStarted_OnHide", "OnAnimationCompleted_OnHide");
}

void UIViewAnimationEvents::StartLoop() {
    if (!IsOn(Loop)) return;
    if (HasPlayableKinds(*Loop)) {
        PlayTween(*Loop, "OnAnimationStarted_Loop", "OnAnimationCompleted_Loop");
        return;
    }
    // No tween will start to call the handlers, so both events are run directly, once.
    Loop->OnAnimationStarted();
    Loop->OnAnimationCompleted();
}

// Existing events keep their other settings, but their loop types are overwritten on every call.
void UIViewAnimationEvents::ApplyDefaults() {
    if (!Loop) Loop = std::make_unique<UIAnimationEvent>();
    if (!OnShow) OnShow = std::make_unique<UIAnimationEvent>();
    if (!OnHide) OnHide = std::make_unique<UIAnimationEvent>();
    Loop->loopType = 2;
    OnShow->loopType = 0;
    OnHide->loopType = 0;
    OnShow->SetLoopEditable(false);
    OnHide->SetLoopEditable(false);
}

void UIViewAnimationEvents::OnAnimationStarted_OnShow() {
    if (OnShow) OnShow->OnAnimationStarted();
}

void UIViewAnimationEvents::OnAnimationCompleted_OnShow() {
    if (OnShow) OnShow->OnAnimationCompleted();
    StartLoop();
}

void UIViewAnimationEvents::OnAnimationStarted_Loop() {
    if (Loop) Loop->OnAnimationStarted();
}

void UIViewAnimationEvents::OnAnimationCompleted_Loop() {
    if (Loop) Loop->OnAnimationCompleted();
}

void UIViewAnimationEvents::OnAnimationStarted_OnHide() {
    if (OnHide) OnHide->OnAnimationStarted();
}

void UIViewAnimationEvents::OnAnimationCompleted_OnHide() {
    if (OnHide) OnHide->OnAnimationCompleted();
    if (DisableOnHide) gameObject().SetActive(false);
    // With DisableOnHide false the object stays active, so the state is cleared and the initial
    // values are restored here instead of relying on OnDisable. DidHide stays set until the next
    // Show.
    Shown = false;
    ResetTweens();
    ResetInitialValues();
}

// Subclasses chain their own tables to this one through Inherit. The static is built on the first
// call, so the returned pointer stays valid afterwards.
const engine::OperationTable* UIViewAnimationEvents::ViewOperations() const {
    using V = UIViewAnimationEvents;
    static const auto table =
        engine::OperationTable()
            .Add("Show", &V::Show)
            .Add("Hide", &V::Hide)
            .Add("StartLoop", &V::StartLoop)
            .Add("ApplyDefaults", &V::ApplyDefaults)
            .Add("OnAnimationStarted_OnShow", &V::OnAnimationStarted_OnShow)
            .Add("OnAnimationCompleted_OnShow", &V::OnAnimationCompleted_OnShow)
            .Add("OnAnimationStarted_Loop", &V::OnAnimationStarted_Loop)
            .Add("OnAnimationCompleted_Loop", &V::OnAnimationCompleted_Loop)
            .Add("OnAnimationStarted_OnHide", &V::OnAnimationStarted_OnHide)
            .Add("OnAnimationCompleted_OnHide", &V::OnAnimationCompleted_OnHide)
            .Inherit(BaseOperations());
    return &table;
}

const engine::OperationTable* UIViewAnimationEvents::Operations() const {
    return ViewOperations();
}

}  // namespace game
