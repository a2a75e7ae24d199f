#pragma once
// A view: shows itself with its show animation, runs its loop animation while shown, and hides
// itself with its hide animation, after which it can deactivate its object.
#include <memory>

#include "game/ui/animation/UIAnimationEventsBase.h"

namespace game {

class UIViewAnimationEvents : public UIAnimationEventsBase {
public:
    UIViewStartBehavior StartBehavior = UIViewStartBehavior::ShowOnEnable;
    std::unique_ptr<UIAnimationEvent> OnShow = std::make_unique<UIAnimationEvent>();
    std::unique_ptr<UIAnimationEvent> Loop = std::make_unique<UIAnimationEvent>();
    std::unique_ptr<UIAnimationEvent> OnHide = std::make_unique<UIAnimationEvent>();
    bool Shown = false;    // shown and not hidden since
    bool DidHide = false;  // a hide has begun since the last show
    bool DisableOnHide = true;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show();
    void Hide();
    void StartLoop();
    // Authoring defaults: the three events made when absent, the loop ping-pongs, show and hide
    // play once and their loop type is fixed.
    void ApplyDefaults();

    void OnAnimationStarted_OnShow();
    void OnAnimationCompleted_OnShow();
    void OnAnimationStarted_Loop();
    void OnAnimationCompleted_Loop();
    void OnAnimationStarted_OnHide();
    void OnAnimationCompleted_OnHide();

    const engine::OperationTable* Operations() const override;

protected:
    const engine::OperationTable* ViewOperations() const;
};

}  // namespace game
