/*
 * Decides which vehicle counts as driven and shows its speed, from one state object held by the
 * runtime and shared by every dashboard. The speed text and the current speed both go through the
 * same lookup, so they follow a change of vehicle without being told.
 */
#include "kits/vehicle/VehicleDashboard.h"

#include "kits/vehicle/VehicleTags.h"

#include <string>

namespace kits {

namespace {
VehicleKitState& State() {
    return engine::RT().State<VehicleKitState>();
}
}  // namespace

void VehicleDashboard::ShowVehicle(VehicleController* vehicle) {
    Show(vehicle);
}

void VehicleDashboard::Show(VehicleController* vehicle) {
    State().driven = vehicle;
}

VehicleController* VehicleDashboard::DrivenVehicle() {
    auto& st = State();
    if (auto* v = st.driven.get(); v && v->isActiveAndEnabled()) return v;
    // Nothing shown yet, or the shown vehicle was swapped out: the player's vehicle is the one
    // tagged "Player".
    for (auto* o : engine::RT().FindGameObjectsWithTag(kPlayerTag)) {
        if (!o->activeInHierarchy()) continue;
        if (auto* v = o->GetComponent<VehicleController>(); v && v->enabled()) return v;
    }
    // A vehicle found by tag is not stored, so the search repeats at each call until Show is given
    // an active one.
    return nullptr;
}

float VehicleDashboard::CurrentSpeed() {
    auto* v = DrivenVehicle();
    return v ? v->speedKmh() : 0.0f;
}

void VehicleDashboard::Update() {
    if (auto* t = speedText.get())
        t->text = std::to_string(engine::mathf::RoundToInt(CurrentSpeed()));
}

bool VehicleSettings::useSteeringWheel() {
    return State().useSteeringWheel;
}
void VehicleSettings::SetUseSteeringWheel(bool value) {
    State().useSteeringWheel = value;
}

}  // namespace kits
