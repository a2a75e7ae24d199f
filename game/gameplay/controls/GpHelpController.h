#pragma once
// The help panel that shows itself at the start of a mission and hides again after a few
// seconds, with a button to bring it back.
#include "engine/Runtime.h"

namespace game {

class GpHelpController : public engine::Component {
public:
    bool isHelpShow = false;
    engine::Ref<engine::GameObject> HelpMenu;  // carries a legacy animation component
    engine::Ref<engine::GameObject> HelpBtn;
    engine::Ref<engine::GameObject> CloseBtn;

    void Start() override;
    void HelpClick();
    // Delayed steps.
    void HelpMenuappear();
    void HelpMenuHide();
    void HelpMenuHideFirstTime();

    const engine::OperationTable* Operations() const override;

private:
    void Show();
    void Hide();
    engine::Animation* MenuAnimation() const;
    float DefaultClipLength() const;
};

}  // namespace game
