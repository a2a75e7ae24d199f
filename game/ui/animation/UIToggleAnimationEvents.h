#pragma once
// A view that also plays a value-change animation whenever its toggle changes, either way. It
// never shows itself on start.
#include <memory>

#include "game/ui/animation/UIViewAnimationEvents.h"

namespace game {

class UIToggleAnimationEvents : public UIViewAnimationEvents {
public:
    std::unique_ptr<UIAnimationEvent> OnValueChange = std::make_unique<UIAnimationEvent>();
    engine::Ref<engine::Toggle> targetToggle;

    void Awake() override;
    void Start() override {}

    void targetToggleOnClick(bool value);
    void OnAnimationStarted_OnValueChange();
    void OnAnimationCompleted_OnValueChange();

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
