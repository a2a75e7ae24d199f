/*
 * Times how long a zone is occupied and hands over to the derived zone's OnHoldCompleted when the
 * time is up. Entering starts the clock, Update advances it and draws the fill on the indicator
 * and on the zone, and leaving clears it. TimeStarted gates Update, so after a completed hold a
 * new entry is needed to start another.
 */
#include "game/gameplay/zones/ParkingHold.h"

#include <algorithm>

#include "game/gameplay/GamePlayController.h"
#include "game/progress/selection/MissionChoice.h"

namespace game {

int ParkingHold::LevelOfMission() const {
    if (auto* c = HoldController()) return c->Level();
    return MissionChoice::Instance().Level();
}

void ParkingHold::Start() {
    ShowIndicator(false);
}

// Each entry restarts the clock: a second collider coming in at 4 seconds puts the hold back to 0.
void ParkingHold::OnTriggerEnter(engine::Collider&) {
    ShowIndicator(true);
    TimeValue = 0;
    TimeStarted = true;
}

void ParkingHold::OnTriggerExit(engine::Collider&) {
    ShowIndicator(false);
    ResetHold();
}

void ParkingHold::Update() {
    if (!TimeStarted) return;
    TimeValue += runtime().time().deltaTime;
    // With maxValue 2, 2.5 seconds give 2 * 0.5 = 1. The cap at 1 makes value stop exactly at
    // maxValue, which the completion test below relies on.
    value = maxValue * std::min(1.0f, std::max(0.0f, TimeValue * (1.0f / kHoldSeconds)));
    SetIndicatorFill(value);
    ShowFillOnZone(value);
    if (value >= maxValue) {
        ShowIndicator(false);
        ResetHold();
        OnHoldCompleted();
    }
}

void ParkingHold::ShowIndicator(bool shown) const {
    if (auto* c = HoldController())
        if (auto* indicator = c->Parking.get()) indicator->SetActive(shown);
}

void ParkingHold::SetIndicatorFill(float fill) const {
    auto* c = HoldController();
    auto* indicator = c ? c->Parking.get() : nullptr;
    if (!indicator) return;
    if (auto* image = indicator->GetComponentInChildren<engine::Image>(true))
        image->set_fillAmount(fill);
}

void ParkingHold::ShowFillOnZone(float fill) const {
    // The zone's painted ring fills with the indicator, as a fraction of the whole hold.
    if (auto* look = gameObject().GetComponent<engine::Look>())
        look->fill = maxValue > 0 ? std::clamp(fill / maxValue, 0.0f, 1.0f) : 0.0f;
}

void ParkingHold::ResetHold() {
    TimeValue = 0;
    TimeStarted = false;
    ShowFillOnZone(0);
}

}  // namespace game
