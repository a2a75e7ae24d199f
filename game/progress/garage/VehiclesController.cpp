/*
 * Keeps one index, SelectedVehicle, as the vehicle on show, and draws the garage from it.
 * SelectVehicle and the two paging steps change the index and then call ShowVehicles, which
 * activates that vehicle and refreshes its lock widgets and texts. Browsing stores nothing: the
 * stored choice is written by NextBtnPressed, and read back by Start and CancelBtnPressed. Update
 * runs apart from these, easing the sliders toward the shown vehicle while the two global texts
 * follow the stored one.
 */
#include "game/progress/garage/VehiclesController.h"

#include <algorithm>

#include "game/progress/store/CoinsManager.h"
#include "game/progress/store/PrefKeys.h"
#include "game/progress/selection/SelectionHelpers.h"

namespace game {

using selection::SetActive;
using selection::SetText;

namespace {
// At a deltaTime of 0.02 a frame closes 0.08 of the remaining gap, so the sliders move fast at
// first and slow down near the rating.
constexpr float kSliderRate = 4.0f;  // share of the gap closed per second
}  // namespace

// An index outside the list, an empty slot and an object without the component all give nullptr,
// so callers have one test to make. The game:: qualifier is needed because the class has a method
// of the same name, which hides the type.
game::VehicleSpecifications* VehiclesController::SpecificationsOf(int i) const {
    if (i < 0 || i >= static_cast<int>(Vehicles.size())) return nullptr;
    auto* o = Vehicles[static_cast<size_t>(i)].get();
    return o ? o->GetComponent<game::VehicleSpecifications>() : nullptr;
}

VehicleLockController* VehiclesController::LockOf(int i) const {
    if (i < 0 || i >= static_cast<int>(Vehicles.size())) return nullptr;
    auto* o = Vehicles[static_cast<size_t>(i)].get();
    return o ? o->GetComponent<VehicleLockController>() : nullptr;
}

// A vehicle with no lock component, or an index outside the list, counts as not locked. Callers
// that act on "not locked" must check the range themselves.
bool VehiclesController::IsLocked(int i) const {
    auto* lock = LockOf(i);
    return lock && lock->islocked;
}

int VehiclesController::StoredChoice() const {
    return PrefKeys::ReadIndex(PrefKeys::SelectedVehicleNum, static_cast<int>(Vehicles.size()));
}

void VehiclesController::Start() {
    SelectedVehicle = StoredChoice();
    ShowVehicles();
}

// Walks the whole list so that the previously shown vehicle is switched off. If SelectedVehicle
// lies outside the list, every vehicle ends up hidden.
void VehiclesController::ShowVehicles() {
    SetActive(NextBtn, true);
    SetActive(PrevBtn, true);
    for (size_t k = 0; k < Vehicles.size(); ++k) {
        const int i = static_cast<int>(k);
        if (i == SelectedVehicle) {
            VehiclesLockController(i);
            SetActive(Vehicles[k], true);
            VehicleSpecifications(i);
        } else {
            SetActive(Vehicles[k], false);
        }
    }
}

// Also makes i the shown index, but only when it has specifications. It leaves the vehicle objects
// as they are; ShowVehicles switches those. The name put in NameGlobal lasts until the next
// Update, which writes the stored vehicle's name there if that one has specifications.
void VehiclesController::VehicleSpecifications(int i) {
    auto* s = SpecificationsOf(i);
    if (!s) return;
    SetText(DriveTrain, s->DriveTerrain);
    SetText(Name, s->Name);
    SelectedVehicle = i;
    SetText(NameGlobal, s->Name);
}

void VehiclesController::VehiclesLockController(int i) {
    auto* lock = LockOf(i);
    if (!lock) return;
    const bool locked = lock->islocked;
    SetActive(LockIcon, locked);
    SetActive(CarMenu, !locked);
    SetActive(PurchaseButton, locked);
    if (locked) SetText(VehiclePrice, lock->price);
}

void VehiclesController::Update() {
    if (auto* s = SpecificationsOf(SelectedVehicle)) {
        // The clamp matters on frames longer than 0.25 s, where the product passes 1 and the
        // slider would overshoot. Example: value 20, rating 60 and deltaTime 0.05 give t = 0.2, so
        // the slider moves to 28.
        const float t = std::clamp(runtime().time().deltaTime * kSliderRate, 0.0f, 1.0f);
        const std::pair<const engine::Ref<engine::Slider>*, float> sliders[] = {
            {&Power, s->Power}, {&Speed, s->Speed},   {&Acceleration, s->Acceleration},
            {&Nos, s->Nos},     {&Brakes, s->Brakes},
        };
        for (const auto& [slider, rating] : sliders)
            if (auto* x = slider->get()) x->set_value(x->value() + (rating - x->value()) * t);
        SetText(TotalPointsText, s->totalPoints);
    }
    // Read quietly: Start has already reported a stored choice outside the garage.
    int stored = runtime().prefs().GetInt(PrefKeys::SelectedVehicleNum);
    // The preference is read again on each frame, so a choice stored elsewhere, as by
    // MissionChoice::ChooseTruck, shows up here without a call to this class.
    if (stored < 0 || stored >= static_cast<int>(Vehicles.size())) stored = 0;
    if (auto* storedSpecs = SpecificationsOf(stored)) {
        SetText(NameGlobal, storedSpecs->Name);
        SetText(TotalPointsTextGlobal, storedSpecs->totalPoints);
    }
}

void VehiclesController::SelectVehicle(int value) {
    if (value < 0 || value >= static_cast<int>(Vehicles.size())) return;
    SelectedVehicle = value;
    ShowVehicles();
}

void VehiclesController::NextVehicle() {
    if (Vehicles.empty()) return;
    const int count = static_cast<int>(Vehicles.size());
    // Wraps past the end: with 3 vehicles, index 2 goes to 0. An index beyond the list also
    // returns to 0.
    SelectedVehicle = SelectedVehicle + 1 < count ? SelectedVehicle + 1 : 0;
    ShowVehicles();
}

void VehiclesController::PreviousVehicle() {
    if (Vehicles.empty()) return;
    // Wraps the other way: with 3 vehicles, index 0 goes to 2. The empty check above keeps this
    // from giving -1.
    SelectedVehicle =
        SelectedVehicle > 0 ? SelectedVehicle - 1 : static_cast<int>(Vehicles.size()) - 1;
    ShowVehicles();
}

void VehiclesController::SelectOrBuy() {
    if (IsLocked(SelectedVehicle)) PurchaseVehicle();
}

void VehiclesController::PurchaseVehicle() {
    auto* lock = LockOf(SelectedVehicle);
    if (!lock || !lock->islocked) return;  // nothing to buy: no charge, no dialog
    if (!CoinsManager::Instance().CanPurchase(lock->price)) {
        SetActive(NotEnoughCoinsDialog, true);
        return;
    }
    // The widgets are redrawn after the purchase because VehiclesLockController reads islocked
    // afresh. Buying does not store the vehicle as the choice; that still takes NextBtnPressed.
    lock->Purchase();
    VehiclesLockController(SelectedVehicle);
}

void VehiclesController::Ok_NotEnoughCoins() {
    SetActive(NotEnoughCoinsDialog, false);
}

void VehiclesController::CancelBtnPressed() {
    // Only a locked vehicle is backed out of; an unlocked one stays on show even if it was never
    // stored.
    if (!IsLocked(SelectedVehicle)) return;
    SelectedVehicle = StoredChoice();
    ShowVehicles();
}

void VehiclesController::NextBtnPressed() {
    // The range check has to come before the lock check: IsLocked returns false for an index
    // outside the list, which would then be stored.
    if (SelectedVehicle < 0 || SelectedVehicle >= static_cast<int>(Vehicles.size())) return;
    if (IsLocked(SelectedVehicle)) return;
    runtime().prefs().SetInt(PrefKeys::SelectedVehicleNum, SelectedVehicle);
}

game::VehicleSpecifications* VehiclesController::GetSeletedVehicleSpecifications() const {
    return SpecificationsOf(SelectedVehicle);
}

const engine::OperationTable* VehiclesController::Operations() const {
    // Built on the first call and shared by all instances, which works because it holds member
    // pointers rather than bound objects.
    static const auto table =
        engine::OperationTable()
            .Add("SelectVehicle", &VehiclesController::SelectVehicle)
            .Add("NextVehicle", &VehiclesController::NextVehicle)
            .Add("PreviousVehicle", &VehiclesController::PreviousVehicle)
            .Add("SelectOrBuy", &VehiclesController::SelectOrBuy)
            .Add("PurchaseVehicle", &VehiclesController::PurchaseVehicle)
            .Add("Ok_NotEnoughCoins", &VehiclesController::Ok_NotEnoughCoins)
            .Add("CancelBtnPressed", &VehiclesController::CancelBtnPressed)
            .Add("NextBtnPressed", &VehiclesController::NextBtnPressed)
            .Add("VehicleSpecifications", &VehiclesController::VehicleSpecifications)
            .Add("VehiclesLockController", &VehiclesController::VehiclesLockController)
            .Add("ShowVehicles", &VehiclesController::ShowVehicles);
    return &table;
}

}  // namespace game
