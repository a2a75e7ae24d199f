#include "game/gameplay/zones/TrailerConnectorScript.h"

#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/GameplayHelpers.h"
#include "kits/vehicle/VehicleTags.h"
#include "game/progress/store/PrefKeys.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleDashboard.h"

namespace game {

namespace {
constexpr float kCoupleAfter = 0.7f;
}  // namespace

void TrailerConnectorScript::PutAway(std::string_view tag, bool keepTruck) {
    auto& rt = runtime();
    auto* o = rt.FindWithTag(tag);
    if (!o) return;
    if (keepsVehicles) {
        // Switched off, it keeps its tag for when it comes back but no search finds it.
        o->SetActive(false);
        if (keepTruck) keptTruck_ = o;
        return;
    }
    // Untagged at once: the destroy lands at the end of the frame, and until then nothing may
    // take the old object for the one now carrying the tag.
    o->set_tag(kits::kUntaggedTag);
    rt.Destroy(o);
}

void TrailerConnectorScript::Rearm() {
    coupled_ = false;
    for (auto& route : finalMapMidPoints) gameplay::SetActive(route, false);
    for (auto& arrow : directionalArrows) gameplay::SetActive(arrow, false);
}

GamePlayController* TrailerConnectorScript::HoldController() const {
    return gPController.get();
}

void TrailerConnectorScript::OnTriggerEnter(engine::Collider& other) {
    // After the swap the zone no longer starts holds, so the indicator stays hidden as well.
    if (coupled_) return;
    ParkingHold::OnTriggerEnter(other);
}

void TrailerConnectorScript::OnHoldCompleted() {
    gameplay::SetActive(blackout, true);
    Invoke("ActivateTruckWithTralli", kCoupleAfter);
}

void TrailerConnectorScript::ActivateTruckWithTralli() {
    auto& rt = runtime();
    if (coupled_) return;
    const int i = rt.prefs().GetInt(PrefKeys::JobNo, PrefKeys::JobNoDefault);

    std::string missing;
    auto need = [&](const std::vector<engine::Ref<engine::GameObject>>& a, const char* name) {
        if (!gameplay::ValidIndex(a, i) || !a[static_cast<size_t>(i)]) {
            if (!missing.empty()) missing += ", ";
            missing += name;
        }
    };
    need(finalConnecters, "finalConnecters");
    need(finalMapMidPoints, "finalMapMidPoints");
    need(trucksWithTrailer, "trucksWithTrailer");
    need(directionalArrows, "directionalArrows");
    need(truckTrailerPosition, "truckTrailerPosition");
    if (!missing.empty()) {
        // Swapping without the job's truck would leave the player with no vehicle at all.
        engine::LogError("Coupling skipped: JobNo " + std::to_string(i) + " has no entry in " +
                         missing);
        gameplay::SetActive(blackout, false);
        return;
    }
    const auto k = static_cast<size_t>(i);

    PutAway(kits::kPlayerTag, true);
    // The parked trailer carries this zone: when it is kept, so is this script.
    PutAway(kits::kTrailerTag, false);

    gameplay::SetActive(finalConnecters[k], true);
    gameplay::SetActive(finalMapMidPoints[k], true);

    engine::GameObject* truck = trucksWithTrailer[k].get();
    const auto& place = truckTrailerPosition[k]->transform();
    truck->transform().set_position(place.position());
    truck->transform().set_rotation(place.rotation());

    truck->SetActive(true);
    if (auto* c = gPController.get())
        c->SetPlayerVehicle(truck);
    else
        truck->set_tag(kits::kPlayerTag);
    coupled_ = true;

    gameplay::SetActive(directionalArrows[k], true);
    gameplay::SetActive(blackout, false);

    LevelNo = LevelOfMission();

    if (!MyAssets.empty()) {
        for (auto* holder : rt.FindGameObjectsWithTag(MyAssets.front())) {
            for (auto* child : std::vector<engine::Transform*>(holder->transform().children())) {
                engine::LogError(child->gameObject().name());
                child->gameObject().SetActive(true);
            }
        }
    }

    auto* vehicle = truck->GetComponent<kits::VehicleController>();
    if (vehicle) {
        vehicle->engineRunning = true;
        vehicle->StartStopEngine();
        // The toggle stops a running engine unless it is cranking: start it again, as a truck
        // handed over at the trailer is meant to drive off.
        if (!vehicle->engineRunning) vehicle->StartStopEngine();
    }
    if (auto* dashboard = rt.FindObjectOfType<kits::VehicleDashboard>())
        dashboard->ShowVehicle(vehicle);
    else
        kits::VehicleDashboard::Show(vehicle);
}

const engine::OperationTable* TrailerConnectorScript::Operations() const {
    static const auto table = engine::OperationTable().Add(
        "ActivateTruckWithTralli", &TrailerConnectorScript::ActivateTruckWithTralli);
    return &table;
}

}  // namespace game
