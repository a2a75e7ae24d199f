#include "content/scenes/gameplay/FreeDrive.h"

#include <cmath>

#include "engine/SafeRefs.h"
#include "game/gameplay/damage/CargoReward.h"
#include "game/gameplay/zones/ConnectorScript.h"
#include "game/progress/career/Career.h"
#include "game/progress/store/MissionCoins.h"
#include "game/progress/store/PrefKeys.h"
#include "kits/vehicle/RoutePlanner.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleDashboard.h"
#include "kits/vehicle/VehicleTags.h"

namespace content {

void FreeDrive::Start() {
    // The screen's Collect would finish a mission; here it only pays and drives on.
    if (auto* b = collectButton.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(engine::BindOperation(this, "Collect"));
    }
}

void FreeDrive::Collect() {
    auto* c = controller.get();
    // Only a delivery on screen is paid: a second press, or a call with none, pays nothing.
    if (!c || c->MissionOver() || !engine::IsShown(jobScreen)) return;
    engine::SetActive(jobScreen, false);
    auto* points = integrity.get();
    const auto reward = points ? game::CargoRewardFor(points->kept(), points->max())
                               : std::optional<game::CargoReward>{};
    const int pay = reward ? game::ScaledJobPay(c->coins, *reward) : c->coins;
    game::MissionCoins::Instance().Earn(pay);
    game::Career::Instance().RecordDelivery(pay);
    ++deliveries_;
    engine::LogInfo("Free drive: delivery " + std::to_string(deliveries_) + " paid " +
                    std::to_string(pay) + " coins");
    c->coins = 0;

    HandBackTruck();
    MoveYardTo(runtime().prefs().GetInt(game::PrefKeys::JobNo, game::PrefKeys::JobNoDefault));
    if (auto* h = hitch.get()) h->Rearm();
    if (points) points->Restore();
    if (auto* o = objective.get()) o->JobDone();
    engine::SetActive(pickup, true);
}

void FreeDrive::HandBackTruck() {
    auto* c = controller.get();
    auto* h = hitch.get();
    engine::GameObject* rig = c ? c->PlayerVehicle() : nullptr;
    engine::GameObject* truck = h ? h->KeptTruck() : nullptr;
    if (!rig || !truck || rig == truck) {
        engine::LogError("Free drive: no truck to hand back after the delivery; the rig drives on");
        return;
    }
    // The depot's crew takes the trailer off, and the truck waits in the bay facing the road to
    // the yard: a bay at a road's end leaves a truck no room to turn round under its own steam.
    const engine::Vec3 at = rig->transform().position();
    engine::Vec3 way = rig->transform().forward();
    if (auto* yard = pickup.get()) {
        const engine::Vec3 goal = yard->transform().position();
        // Any way out will do: the truck is put down facing it.
        const auto corners = runtime().State<kits::RoutePlanner>().Plan(at, {}, goal);
        way = (corners.empty() ? goal : corners.front()) - at;
    }
    way.y = 0;
    truck->transform().set_position(at);
    if (way.SqrLength() > 0.01f)
        truck->transform().set_rotation(
            engine::Quat::Euler(0, std::atan2(way.x, way.z) * engine::kRad2Deg, 0));
    else
        truck->transform().set_rotation(rig->transform().rotation());
    // The rig goes with its load; its trailer comes back straight behind it the next time.
    if (auto* body = rig->transform().Find("TrailerBody")) {
        body->set_localPosition({0, 1.6f, -(body->localScale().z / 2 + 4.0f)});
        body->set_localRotation(engine::Quat::Identity());
    }
    rig->set_tag(kits::kUntaggedTag);
    rig->SetActive(false);
    truck->SetActive(true);
    c->SetPlayerVehicle(truck);
    auto* vehicle = truck->GetComponent<kits::VehicleController>();
    if (vehicle) {
        vehicle->StopAtOnce();
        if (!vehicle->engineRunning) vehicle->StartStopEngine();
    }
    if (auto* dashboard = runtime().FindObjectOfType<kits::VehicleDashboard>())
        dashboard->ShowVehicle(vehicle);
    else
        kits::VehicleDashboard::Show(vehicle);
}

void FreeDrive::MoveYardTo(int job) {
    if (job < 0 || job >= static_cast<int>(yards.size())) return;
    const Yard& y = yards[static_cast<size_t>(job)];
    auto* yard = pickup.get();
    if (!y.set || !yard) return;
    auto place = [](engine::GameObject* o, engine::Vec3 at, float yaw) {
        if (!o) return;
        o->transform().set_position(at);
        o->transform().set_rotation(engine::Quat::Euler(0, yaw, 0));
    };
    place(yard, y.pickup, y.pickupYaw);
    // The haulier's office stands beside the first yard only: at a depot's road end it would
    // stand in the way.
    if (engine::Transform* office = yard->transform().Find("JobKiosk"))
        office->gameObject().SetActive(false);
    place(trailer.get(), y.trailer, y.trailerYaw);
    place(rigSpot.get(), y.rigSpot, y.trailerYaw);
    // The board here offers the other depots; this one's own drop is where the truck stands.
    if (auto* board = yard->GetComponent<game::ConnectorScript>()) board->hereJob = job;
}

const engine::OperationTable* FreeDrive::Operations() const {
    static const auto table = engine::OperationTable().Add("Collect", &FreeDrive::Collect);
    return &table;
}

void MakeFreeDrive(engine::Runtime& rt, engine::GameObject* root, const LevelData& level,
                   game::GamePlayController* c, game::RigIntegrity* integrity,
                   JobObjective* objective, engine::GameObject* jobScreen,
                   engine::Button* collectButton) {
    engine::Transform* yard = root->transform().Find("PickupZone");
    engine::Transform* zone = root->transform().Find("Trailer/CouplingZone");
    auto* connector = yard ? yard->gameObject().GetComponent<game::ConnectorScript>() : nullptr;
    auto* hitch = zone ? zone->gameObject().GetComponent<game::TrailerConnectorScript>() : nullptr;
    if (!connector || !hitch) {
        engine::LogError("The free drive has no jobs yard or trailer; it plays as a mission");
        return;
    }
    connector->rearms = true;
    hitch->keepsVehicles = true;

    // The depots on the minimap all the way: the yard and every drop, whichever is the target.
    std::vector<engine::Vec3> depots{yard->position()};
    for (engine::Transform* t : root->transform().children())
        if (t->gameObject().name().starts_with("DeliveryZone_Job")) depots.push_back(t->position());
    for (size_t k = 0; k < depots.size(); ++k) {
        auto* o = rt.CreateObject("DepotMapPoint" + std::to_string(k), &root->transform());
        o->transform().set_position(depots[k]);
        o->AddComponent<engine::SpriteRenderer>()->sprite = rt.resources().LoadSprite("map_marker");
    }

    auto* round = root->AddComponent<FreeDrive>();
    round->controller = c;
    round->integrity = integrity;
    round->hitch = hitch;
    round->objective = objective;
    round->pickup = &yard->gameObject();
    round->jobScreen = jobScreen;
    round->collectButton = collectButton;
    // The ground arrows point from the first yard's trailer: once the yard moves on they would
    // point from nowhere, and the minimap already leads the way.
    for (engine::Transform* t : root->transform().children())
        if (t->gameObject().name().starts_with("Arrow_Job"))
            for (engine::Transform* piece : t->children()) piece->gameObject().SetActive(false);
    if (engine::Transform* t = root->transform().Find("Trailer")) round->trailer = &t->gameObject();
    if (engine::Transform* t = root->transform().Find("RigSpot")) round->rigSpot = &t->gameObject();
    for (const JobData& j : level.jobs) {
        FreeDrive::Yard y;
        if (j.hasYard) {
            const Area spot = CouplingArea(j.yardTrailer, level.trailerLength);
            y = {true,
                 {j.yardPickup.x, 0, j.yardPickup.z},
                 {j.yardTrailer.x, 0, j.yardTrailer.z},
                 {spot.x, 0, spot.z},
                 j.yardPickup.yaw,
                 j.yardTrailer.yaw};
        }
        round->yards.push_back(y);
    }
}

}  // namespace content
