#include "game/gameplay/markers/MapPoint.h"

#include "game/gameplay/markers/MidPoint.h"

namespace game {

void MapPoint::Start() {
    if (!MapPointMidPoint) return;
    auto& rt = runtime();
    auto* instance = rt.Instantiate(MapPointMidPoint);
    MapPointMidPointInstance = instance;
    if (!instance) return;
    if (auto* icon = instance->GetComponentInChildren<MidPoint>(true)) {
        icon->MapPoint = &gameObject();
        icon->Player = rt.FindWithTag("Player");
    }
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

void MapPoint::Update() {
    auto* instance = MapPointMidPointInstance.get();
    if (!instance) return;
    // The vehicle object changes when a trailer is coupled.
    if (auto* icon = instance->GetComponentInChildren<MidPoint>(true))
        icon->Player = runtime().FindWithTag("Player");
}

}  // namespace game
