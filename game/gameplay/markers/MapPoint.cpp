/*
 * Creates the icon in Start, ties it to this object and shows or hides it along with this
 * component. FollowPlayer supplies the vehicle, once at the start and again on each change the
 * controller reports.
 */
#include "game/gameplay/markers/MapPoint.h"

#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/markers/MidPoint.h"
#include "kits/vehicle/VehicleTags.h"

namespace game {

void MapPoint::Start() {
    if (!MapPointMidPoint) return;
    auto& rt = runtime();
    auto* instance = rt.Instantiate(MapPointMidPoint);
    MapPointMidPointInstance = instance;
    if (!instance) return;
    if (auto* icon = instance->GetComponentInChildren<MidPoint>(true)) {
        // Must be set before the icon's own Start, which reads it to find the target's sprite
        // renderer.
        icon->MapPoint = &gameObject();
        icon_ = icon;
    }
    // The vehicle changes when a trailer is coupled: the controller says so, and the icon is
    // pointed from the new one. Without a controller the tagged vehicle is found once.
    controller_ = rt.FindObjectOfType<GamePlayController>(true);
    if (auto* c = controller_.get()) {
        // The listener holds a Ref and tests it, so it does not rely on this component still
        // existing.
        engine::Ref<MapPoint> self(this);
        listener_ = c->OnPlayerVehicleChanged().AddListener([self] {
            if (auto* p = self.get()) p->FollowPlayer();
        });
    }
    // The listener reports only later changes, so the current vehicle is fetched here.
    FollowPlayer();
    engine::LogDebug("Initialized all mappoint");
}

void MapPoint::OnEnable() {
    if (auto* instance = MapPointMidPointInstance.get()) {
        instance->SetActive(true);
        engine::LogDebug("script was removed");
    }
}

void MapPoint::OnDisable() {
    if (auto* instance = MapPointMidPointInstance.get()) {
        instance->SetActive(false);
        engine::LogDebug("script was removed");
    }
}

void MapPoint::FollowPlayer() {
    auto* icon = icon_.get();
    if (!icon) return;
    if (auto* c = controller_.get())
        icon->Player = c->PlayerVehicle();
    else
        icon->Player = runtime().FindWithTag(kits::kPlayerTag);
}

// A controller is held only once Start has looked it up and registered, so listener_ is valid
// here.
void MapPoint::OnDestroy() {
    if (auto* c = controller_.get()) c->OnPlayerVehicleChanged().RemoveListener(listener_);
}

}  // namespace game
