#pragma once
// Moves between two panels. Forward: hide the first, wait, switch to the second and show it,
// wait. Backward: the reverse. Events fire after each hide and after each show. The waits are
// scaled game time.
#include "engine/Runtime.h"
#include "game/ui/animation/views/UIViewAnimationEventsManager.h"

namespace game {

class UIViewAnimationEventsTransitionManager : public engine::Component {
public:
    engine::Ref<UIViewAnimationEventsManager> View1;
    float View1ShowDuration = 0;
    float View1HideDuration = 0;
    engine::Ref<UIViewAnimationEventsManager> View2;
    float View2ShowDuration = 0;
    float View2HideDuration = 0;
    engine::Event<> ForwardOnHideEvent;
    engine::Event<> ForwardOnShowEvent;
    engine::Event<> BackwardOnHideEvent;
    engine::Event<> BackwardOnShowEvent;

    void Forward();
    void Backward();
    engine::Routine ForwardEnum();
    engine::Routine BackwardEnum();

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
