#include "game/gameplay/markers/ObjectController.h"

#include "game/gameplay/markers/ObjectsHander.h"
#include "kits/vehicle/VehicleTags.h"

namespace game {

namespace {
constexpr float kRemoveAfter = 0.3f;
}

void ObjectController::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(kits::kCarColliderTag)) return;
    // The checkpoint lingers for a moment before it goes: a second collider of the vehicle (or
    // the vehicle backing through) must not count it twice or complete the mission again.
    if (passed_) return;
    passed_ = true;

    if (isFinalObj) {
        if (auto* controller = TruckGamePlayHandler.get())
            controller->SendMessage("JeepGameCompleted");
    } else if (auto* next = NextObject.get()) {
        next->SetActive(true);
        engine::LogDebug("NextObject " + next->name());
    }
    if (auto* handler = objHandler.get()) handler->UpdateTargetCount();
    runtime().Destroy(&gameObject(), kRemoveAfter);
}

}  // namespace game
