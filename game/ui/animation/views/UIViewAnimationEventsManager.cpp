/*
 * Relays a show or hide call to a list of views in list order, skipping references that yield
 * null. `shown` holds the last request, not whether the views have finished animating.
 */
#include "game/ui/animation/views/UIViewAnimationEventsManager.h"

namespace game {

void UIViewAnimationEventsManager::Show() {
    shown = true;
    for (auto& e : Events)
        if (UIViewAnimationEvents* v = e.get()) v->Show();
}

void UIViewAnimationEventsManager::Hide() {
    shown = false;
    for (auto& e : Events)
        if (UIViewAnimationEvents* v = e.get()) v->Hide();
}

void UIViewAnimationEventsManager::ToggleHideShow() {
    // The second test reads the flag after Hide() has cleared it, so a shown panel gets Hide() and
    // then Show().
    if (shown) Hide();
    if (!shown) Show();
}

const engine::OperationTable* UIViewAnimationEventsManager::Operations() const {
    using M = UIViewAnimationEventsManager;
    static const auto table = engine::OperationTable()
                                  .Add("Show", &M::Show)
                                  .Add("Hide", &M::Hide)
                                  .Add("ToggleHideShow", &M::ToggleHideShow);
    return &table;
}

}  // namespace game
