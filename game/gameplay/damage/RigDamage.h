#pragma once
// Turns hard hits of the driven vehicle into lost integrity points: a thud, a short shake of the
// view and one point per hit. It listens to whatever vehicle the player drives now (the coupled
// rig replaces the solo truck) and counts every solid contact the vehicle reports, whatever it
// hit. Scraping along a wall at walking pace takes too little speed to count; a hit at 40 km/h
// always does.
#include <memory>

#include "engine/Runtime.h"
#include "kits/vehicle/FollowCamera.h"
#include "kits/vehicle/VehicleController.h"

namespace game {

class GamePlayController;
class RigIntegrity;

class RigDamage : public engine::Component {
public:
    engine::Ref<GamePlayController> controller;
    engine::Ref<RigIntegrity> integrity;
    engine::Ref<kits::FollowCamera> camera;
    // m/s of speed a single hit must take to cost a point (about 13 km/h).
    float damageSpeed = 3.5f;
    // A crash is one hit even when the rig's boxes meet the wall over a few steps.
    float graceSeconds = 0.75f;
    float shakeSeconds = 0.35f, shakeMetres = 0.8f;

    // Hits that cost a point so far in this mission.
    int hits() const { return hits_; }
    // Counts one hit that took `lost` m/s (the vehicle's bump report calls this).
    void Hit(float lost);

    void Start() override;
    void OnDestroy() override;

private:
    void Watch();
    engine::Ref<kits::VehicleController> watched_;
    int bumpListener_ = 0;
    int vehicleListener_ = 0;
    int hits_ = 0;
    double lastHitAt_ = -1e9;
    std::shared_ptr<engine::AudioClip> thud_;
    engine::Ref<engine::AudioSource> thudSource_;
};

}  // namespace game
