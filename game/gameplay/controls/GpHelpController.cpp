/*
 * Drives the help panel through one flag, isHelpShow, and steps delayed by name. Show and Hide set
 * the flag and start a clip at once, while the buttons are swapped by a later step. HelpClick
 * picks between the two from the flag.
 */
#include "game/gameplay/controls/GpHelpController.h"

#include "game/gameplay/GameplayHelpers.h"

namespace game {

namespace {
constexpr float kFirstHideAfter = 6.0f;
}

engine::Animation* GpHelpController::MenuAnimation() const {
    auto* menu = HelpMenu.get();
    return menu ? menu->GetComponent<engine::Animation>() : nullptr;
}

// Measures the component's default clip, not the one being played, so the delays fit only if the
// lengths agree. Without a menu, animation or clip the delay is zero.
float GpHelpController::DefaultClipLength() const {
    auto* anim = MenuAnimation();
    const engine::AnimationClip* clip = anim ? anim->GetClip(anim->clip) : nullptr;
    return clip ? clip->length : 0.0f;
}

// The direct HelpMenuappear call puts the close button up at once; the delayed one from Show then
// repeats it without effect.
void GpHelpController::Start() {
    Show();
    Invoke("HelpMenuHideFirstTime", kFirstHideAfter);
    HelpMenuappear();
}

void GpHelpController::Show() {
    isHelpShow = true;
    gameplay::SetActive(HelpMenu, true);
    if (auto* anim = MenuAnimation()) anim->Play("DialogAnimShow");
    Invoke("HelpMenuappear", DefaultClipLength());
}

void GpHelpController::Hide() {
    isHelpShow = false;
    if (auto* anim = MenuAnimation()) anim->Play("DialogAnimHide");
    Invoke("HelpMenuHide", DefaultClipLength());
}

void GpHelpController::HelpClick() {
    // A press half-way through the panel's animation would leave the buttons out of step.
    if (auto* anim = MenuAnimation(); anim && anim->isPlaying()) return;
    if (isHelpShow)
        Hide();
    else
        Show();
}

void GpHelpController::HelpMenuappear() {
    gameplay::SetActive(HelpBtn, false);
    gameplay::SetActive(CloseBtn, true);
}

void GpHelpController::HelpMenuHide() {
    // The panel stays active: its hide animation has moved it out of sight.
    gameplay::SetActive(HelpMenu, true);
    gameplay::SetActive(HelpBtn, true);
    gameplay::SetActive(CloseBtn, false);
}

// The player may have closed the panel already, and hiding again would replay the clip.
void GpHelpController::HelpMenuHideFirstTime() {
    if (isHelpShow) Hide();
}

// The names given to Invoke must match these entries.
const engine::OperationTable* GpHelpController::Operations() const {
    using C = GpHelpController;
    static const auto table = engine::OperationTable()
                                  .Add("HelpClick", &C::HelpClick)
                                  .Add("HelpMenuappear", &C::HelpMenuappear)
                                  .Add("HelpMenuHide", &C::HelpMenuHide)
                                  .Add("HelpMenuHideFirstTime", &C::HelpMenuHideFirstTime);
    return &table;
}

}  // namespace game
