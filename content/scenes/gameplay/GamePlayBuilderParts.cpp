#include "content/scenes/gameplay/GamePlayBuilderParts.h"

#include <algorithm>
#include <cmath>

#include "content/scenes/gameplay/GamePlayBuilderInternal.h"
#include "kits/vehicle/FollowCamera.h"
#include "kits/vehicle/Trailer.h"
#include "kits/vehicle/VehicleDashboard.h"

namespace content {

// down_ pairs the calls: a press passes only while none is outstanding, a release only after a
// press that was passed on. The release does not ask whether the pedal is enabled, so it is not
// lost.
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

// The state is recorded before the controller is looked up, so presses and releases stay paired
// even with no controller.
void PedalButton::Send(bool down) {
    down_ = down;
    auto* c = controller.get();
    if (!c) return;
    if (pedal == Pedal::Race)
        down ? c->RacePressed() : c->RaceUnPressed();
    else
        down ? c->BrakePressed() : c->BrakeUnPressed();
}

// Begin is queued by name, so the string has to match the entry in Operations(). Calling it
// directly here could start a timer whose own set-up then stops it.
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

void BoomGate::FixedUpdate() {
    auto* animator = gameObject().GetComponent<engine::Animator>();
    auto* box = gameObject().GetComponent<engine::BoxCollider>();
    if (!box) return;
    const bool open = animator && animator->GetBool("Open");
    const float dt = runtime().time().fixedDeltaTime;
    const float step = liftSeconds > 0 && std::isfinite(dt) ? dt / liftSeconds : 1.0f;
    lift_ = std::clamp(lift_ + (open ? step : -step), 0.0f, 1.0f);
    bool solid = lift_ < 1.0f;
    if (solid && !box->enabled()) {
        auto& t = transform();
        const engine::Vec3 f = t.forward();
        const float yaw = std::atan2(f.x, f.z) * engine::kRad2Deg;
        solid = !runtime().physics().AnyBodyInBox(t.position(), t.lossyScale(), yaw,
                                                  /*onlyTriggerBlind=*/true);
    }
    if (box->enabled() != solid) box->set_enabled(solid);
}

void ReverseBay::FixedUpdate() {
    auto* box = gameObject().GetComponent<engine::BoxCollider>();
    auto* vehicle = kits::VehicleDashboard::DrivenVehicle();
    if (!box || !vehicle) return;
    engine::Vec3 bay = transform().forward(), truck = vehicle->transform().forward();
    bay.y = truck.y = 0;
    // Both headings are flattened first, so a slope does not count. At 45 degrees the dot product
    // must reach about 0.707.
    const bool facingOut = engine::Vec3::Dot(bay.Normalized(), truck.Normalized()) >=
                           std::cos(tolerance * engine::kDeg2Rad);
    if (box->enabled() == facingOut) return;
    if (!facingOut) {
        // A collider switched off takes its contacts with it unannounced: the zone is told that
        // the truck left, so its hold stops.
        auto* body = vehicle->gameObject().GetComponent<engine::Collider>();
        // The overlap is tested while the box is still on, and the exit goes out only if the truck
        // is really inside. The early return above keeps it to once per switch-off.
        if (body && engine::PhysicsWorld::Overlap(*box, *body))
            for (auto& c : gameObject().components())
                if (c->isActiveAndEnabled()) c->OnTriggerExit(*body);
    }
    box->set_enabled(facingOut);
}

engine::GameObject* RigTrailer(engine::Runtime& rt, engine::GameObject* truck, engine::Color color,
                               float kLength) {
    // Its nose a metre behind the hitch, whatever its length.
    const float kBehind = -(kLength / 2 + 4.0f);
    constexpr float kHitch = -3.0f;      // on the truck, just inside its rear
    constexpr float kJackKnife = 70.0f;  // degrees either way
    auto* o = detail::Block(rt, truck, "TrailerBody", {0, 1.6f, kBehind}, {2.6f, 3.2f, kLength}, 0,
                            color);
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->mass = 6000;
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->meetsTriggers = false;
    auto* hinge = o->AddComponent<engine::HingeJoint>();
    hinge->connectedBody = truck->GetComponent<engine::Rigidbody>();
    // The block's scale is its size: the anchor is in its own units.
    hinge->anchor = {0, 0, (kHitch - kBehind) / kLength};
    hinge->useLimits = true;
    hinge->minAngle = -kJackKnife;
    hinge->maxAngle = kJackKnife;
    // The axles 2.5 m in from the tail, as on the usual 12 m box.
    o->AddComponent<kits::Trailer>()->axle = -(kLength / 2 - 2.5f);
    return o;
}

void BoomGate::Update() {
    // Drawn across the road until it is up: what is drawn is what stops a truck.
    const int open = lift_ >= 1.0f ? 1 : 0;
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

// All three are cleared together: at zero alpha alone the unseen panel would still catch taps.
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

// Runs late so that a sprite switched during this frame's updates shows at once. With no sprite
// the mesh is hidden.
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
    // A follow distance of 20 at 2 metres each gives a half-height of 40, so 80 metres of ground.
    // The floor of 5 keeps at least 10 metres in view.
    cam->orthographicSize = std::max(5.0f, follow->distance * metresPerDistance);
}

}  // namespace content
