/*
 * Opens the barrier on each stay report and closes it on an exit, so with two colliders inside,
 * one leaving closes it only until the other's next stay report.
 */
#include "game/gameplay/zones/BarrierController.h"

namespace game {

void BarrierController::OnTriggerStay(engine::Collider&) {
    Set(true);
}

void BarrierController::OnTriggerExit(engine::Collider&) {
    Set(false);
}

void BarrierController::Set(bool open) {
    auto* barrier = Barrier.get();
    if (!barrier) return;
    if (auto* animator = barrier->GetComponent<engine::Animator>()) {
        animator->SetBool("Open", open);
        animator->SetBool("Close", !open);
    }
}

}  // namespace game
