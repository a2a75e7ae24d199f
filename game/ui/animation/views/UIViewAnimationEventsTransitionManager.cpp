/*
 * Switches between two panels with coroutines that hide one, wait, swap which object is active,
 * show the other and wait again. The waits use the durations set on this component, and nothing
 * here asks the views whether they have finished. Each step fetches its panel anew, because a
 * panel can go away during a wait.
 */
#include "game/ui/animation/views/UIViewAnimationEventsTransitionManager.h"

namespace game {

void UIViewAnimationEventsTransitionManager::Forward() {
    StartCoroutine(ForwardEnum());
}

void UIViewAnimationEventsTransitionManager::Backward() {
    StartCoroutine(BackwardEnum());
}

engine::Routine UIViewAnimationEventsTransitionManager::ForwardEnum() {
    if (auto* v1 = View1.get()) v1->Hide();
    // Gives the hide animation its time before the object is deactivated; a duration shorter than
    // the animation cuts it off.
    co_await engine::WaitForSeconds(View1HideDuration);
    ForwardOnHideEvent.Invoke();
    if (auto* v1 = View1.get()) v1->gameObject().SetActive(false);
    if (auto* v2 = View2.get()) {
        v2->gameObject().SetActive(true);
        v2->Show();
    }
    co_await engine::WaitForSeconds(View2ShowDuration);
    ForwardOnShowEvent.Invoke();
}

// Without a first panel the steps that concern it are skipped.
engine::Routine UIViewAnimationEventsTransitionManager::BackwardEnum() {
    if (auto* v2 = View2.get()) v2->Hide();
    co_await engine::WaitForSeconds(View2HideDuration);
    if (auto* v2 = View2.get()) v2->gameObject().SetActive(false);
    if (auto* v1 = View1.get()) v1->gameObject().SetActive(true);
    // Fires once the first panel is active again but before it is told to show, whereas the
    // forward event fires before either object is switched.
    BackwardOnHideEvent.Invoke();
    if (auto* v1 = View1.get()) v1->Show();
    co_await engine::WaitForSeconds(View1ShowDuration);
    BackwardOnShowEvent.Invoke();
}

const engine::OperationTable* UIViewAnimationEventsTransitionManager::Operations() const {
    using T = UIViewAnimationEventsTransitionManager;
    static const auto table =
        engine::OperationTable().Add("Forward", &T::Forward).Add("Backward", &T::Backward);
    return &table;
}

}  // namespace game
