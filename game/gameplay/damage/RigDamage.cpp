/*
 * Follows the player's current vehicle and filters its bump reports down to hits that cost a
 * point. Start subscribes to vehicle changes, and Watch moves the bump listener to the new vehicle
 * each time. Hit then applies the speed, time scale and grace checks before it gives feedback and
 * takes the point.
 */
#include "game/gameplay/damage/RigDamage.h"

#include <cmath>

#include "engine/Text.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/damage/RigIntegrity.h"

namespace game {

void RigDamage::Start() {
    auto* c = controller.get();
    if (!c) return;
    engine::Ref<RigDamage> self = this;
    vehicleListener_ = c->OnPlayerVehicleChanged().AddListener([self] {
        if (auto* d = self.get()) d->Watch();
    });
    // Picks up a vehicle that is already set, for which no change event would come.
    Watch();
    thud_ = runtime().resources().LoadAudioClip("bump");
}

void RigDamage::OnDestroy() {
    if (auto* v = watched_.get()) v->OnBump().RemoveListener(bumpListener_);
    if (auto* c = controller.get()) c->OnPlayerVehicleChanged().RemoveListener(vehicleListener_);
}

void RigDamage::Watch() {
    auto* c = controller.get();
    auto* vehicle = c ? c->PlayerVehicle() : nullptr;
    auto* v = vehicle ? vehicle->GetComponent<kits::VehicleController>() : nullptr;
    // Returning on the same vehicle prevents a second listener, which would report each bump
    // twice.
    if (v == watched_.get()) return;
    if (auto* old = watched_.get()) old->OnBump().RemoveListener(bumpListener_);
    watched_ = v;
    bumpListener_ = 0;
    if (!v) return;
    engine::Ref<RigDamage> self = this;
    bumpListener_ = v->OnBump().AddListener([self](float lost) {
        if (auto* d = self.get()) d->Hit(lost);
    });
}

void RigDamage::Hit(float lost) {
    // Written as a negated comparison so that a NaN speed is rejected as well.
    if (!(lost >= damageSpeed)) return;
    auto& rt = runtime();
    // Only a running mission takes damage: behind a pause, an end screen or an ad the rig is
    // not being driven.
    if (rt.time().timeScale != 1.0f) return;
    const double now = rt.time().time;
    // Ignored hits do not extend the window: after a hit at 10.0 s, one at 10.5 s is dropped and
    // one at 10.75 s counts again.
    if (now - lastHitAt_ < graceSeconds) return;
    lastHitAt_ = now;
    auto* points = integrity.get();
    if (!points || points->kept() <= 0) return;
    ++hits_;
    engine::LogInfo("The rig took a hit at " + engine::text::FormatFixed(lost * 3.6f, 0) +
                    " km/h: " + std::to_string(points->kept() - 1) + " of " +
                    std::to_string(points->max()) + " points kept");
    if (auto* cam = camera.get()) cam->Shake(shakeSeconds, shakeMetres);
    if (thud_) {
        if (!thudSource_) {
            auto* source = gameObject().AddComponent<engine::AudioSource>();
            source->playOnAwake = false;
            thudSource_ = source;
        }
        thudSource_->PlayOneShot(thud_, 1.0f);
    }
    // Taken last, which is why the log line above subtracts one from kept().
    points->LosePoint();
}

}  // namespace game
