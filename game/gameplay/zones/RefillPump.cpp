/*
 * Counts the truck colliders inside the zone and adds fuel on each physics step while that count
 * is above zero.
 */
#include "game/gameplay/zones/RefillPump.h"

#include "game/gameplay/supplies/RigSupplies.h"
#include "kits/vehicle/VehicleTags.h"

namespace game {

namespace {
// Only the driven vehicle's collider fills the tank: a trailer swinging in does not.
bool IsTruck(engine::Collider& other) {
    return other.gameObject().CompareTag(kits::kCarColliderTag);
}
}  // namespace

void RefillPump::Start() {
    if (!supplies) supplies = runtime().FindObjectOfType<RigSupplies>();
}

void RefillPump::OnTriggerEnter(engine::Collider& other) {
    if (IsTruck(other)) ++inside_;
}

void RefillPump::OnTriggerExit(engine::Collider& other) {
    // An exit can arrive after OnDisable has zeroed the count; the guard keeps it from going
    // negative.
    if (IsTruck(other) && inside_ > 0) --inside_;
    if (inside_ == 0) announced_ = false;
}

void RefillPump::FixedUpdate() {
    auto* s = supplies.get();
    if (!filling() || !s) return;
    // At 25 litres per second, a 0.02 s step asks for 0.5 litres.
    const float added = s->Refill(litresPerSecond * runtime().time().deltaTime);
    if (added > 0 && !announced_) {
        announced_ = true;
        engine::LogInfo("Filling up at " + gameObject().name());
    }
}

}  // namespace game
