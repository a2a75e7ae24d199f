#pragma once
// A view that also plays a click animation when its button is clicked. It never shows itself
// on start.
#include <memory>

#include "game/ui/animation/UIViewAnimationEvents.h"

namespace game {

class UIButtonAnimationEvents : public UIViewAnimationEvents {
public:
    std::unique_ptr<UIAnimationEvent> OnClick = std::make_unique<UIAnimationEvent>();
    engine::Ref<engine::Button> targetButton;

    void Awake() override;
    void Start() override {}

    // Stops the tweens, snaps back to the initial values and plays the click animation.
    void targetButtonOnClick();
    void OnAnimationStarted_OnButtonClick();
    void OnAnimationCompleted_OnButtonClick();

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
