#pragma once
// Shows, hides or toggles a set of views together, so a whole panel animates as one.
#include <vector>

#include "game/ui/animation/UIViewAnimationEvents.h"

namespace game {

class UIViewAnimationEventsManager : public engine::Component {
public:
    std::vector<engine::Ref<UIViewAnimationEvents>> Events;  // in the order they are told
    bool shown = false;

    void Show();
    void Hide();
    // Hides a shown panel (its views then ignore the show that follows, so it animates out and
    // `shown` ends true); shows a hidden one.
    void ToggleHideShow();

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
