#include "content/scenes/gameplay/GamePlayBuilderParts.h"

#include <algorithm>

#include "kits/vehicle/FollowCamera.h"

namespace content {

void PedalButton::Awake() {
    auto* button = gameObject().GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<PedalButton> self = this;  // the button may outlive its pedal
    button->onPointerDown.AddListener([self] {
        if (PedalButton* p = self.get(); p && p->isActiveAndEnabled() && !p->down_) p->Send(true);
    });
    button->onPointerUp.AddListener([self] {
        if (PedalButton* p = self.get(); p && p->down_) p->Send(false);
    });
}

void PedalButton::OnEnable() {
    // Switched back on while its button is still held: the pedal is down again.
    auto* button = gameObject().GetComponent<engine::Button>();
    if (button && button->pressed() && button->IsInteractable() && !down_) Send(true);
}

void PedalButton::OnDisable() {
    // A pedal hidden while held (a screen came up) must not keep the truck going.
    if (down_) Send(false);
}

void PedalButton::Send(bool down) {
    down_ = down;
    auto* c = controller.get();
    if (!c) return;
    if (pedal == Pedal::Race)
        down ? c->RacePressed() : c->RaceUnPressed();
    else
        down ? c->BrakePressed() : c->BrakeUnPressed();
}

void CountdownStarter::Start() {
    Invoke("Begin", 0);
}

void CountdownStarter::Begin() {
    if (auto* panel = clockPanel.get()) panel->SetActive(true);
    // The timer counts sixty of its units per second of game time.
    if (auto* t = timer.get()) t->StartTimer(seconds * 60.0f);
}

const engine::OperationTable* CountdownStarter::Operations() const {
    static const auto table = engine::OperationTable().Add("Begin", &CountdownStarter::Begin);
    return &table;
}

void BoomGate::Update() {
    auto* animator = gameObject().GetComponent<engine::Animator>();
    const int open = animator && animator->GetBool("Open") ? 1 : 0;
    if (open == shown_) return;
    shown_ = open;
    if (auto* mesh = gameObject().GetComponent<engine::MeshRenderer>()) mesh->visible = !open;
}

void DialogFader::FadeIn() {
    if (auto* g = gameObject().GetComponent<engine::CanvasGroup>()) {
        g->set_alpha(1);
        g->blocksRaycasts = true;
        g->interactable = true;
    }
}

void DialogFader::FadeOut() {
    if (auto* g = gameObject().GetComponent<engine::CanvasGroup>()) {
        g->set_alpha(0);
        g->blocksRaycasts = false;
        g->interactable = false;
    }
}

const engine::OperationTable* DialogFader::Operations() const {
    static const auto table = engine::OperationTable()
                                  .Add("FadeIn", &DialogFader::FadeIn)
                                  .Add("FadeOut", &DialogFader::FadeOut);
    return &table;
}

void SpriteShownAsMesh::LateUpdate() {
    auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    if (auto* mesh = gameObject().GetComponentInChildren<engine::MeshRenderer>(true))
        mesh->visible = sprite && sprite->enabled();
}

void TopDownLens::LateUpdate() {
    auto* cam = gameObject().GetComponent<engine::Camera>();
    auto* follow = gameObject().GetComponent<kits::FollowCamera>();
    if (!cam || !follow) return;
    cam->orthographic = true;
    cam->orthographicSize = std::max(5.0f, follow->distance * metresPerDistance);
}

}  // namespace content
