#include "content/scenes/gameplay/GamePlayBuilder.h"

#include "content/scenes/ads/AdScenes.h"
#include "content/scenes/gameplay/GamePlayBuilderInternal.h"
#include "content/scenes/gameplay/GamePlayBuilderParts.h"
#include "content/scenes/gameplay/GamePlayLooks.h"
#include "game/ads/GameplayADManager.h"
#include "game/gameplay/SoundController.h"
#include "game/ui/audio/KELDUtility.h"
#include "kits/vehicle/FollowCamera.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleTags.h"

namespace content {

namespace {

using detail::Block;
using engine::Color;
using engine::GameObject;

// A truck as trigger zones and the checkpoints see it: one box, also carried by a child tagged
// "Car Collider" (the tag checkpoints look for, while the vehicle itself is tagged "Player").
// Both boxes are the same, so they always enter and leave a zone together.
GameObject* TruckBody(engine::Runtime& rt, const std::string& name, Color body, Color cab) {
    const engine::Vec3 size{2.5f, 3.0f, 7.0f}, centre{0, 1.5f, 0};
    auto* o = rt.CreateObject(name);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->center = centre;
    auto* rb = o->AddComponent<engine::Rigidbody>();
    rb->isKinematic = true;
    rb->constraints = engine::kFreezeRotation;
    o->AddComponent<engine::MeshRenderer>()->color = body;
    auto* sensor = rt.CreateObject("CarCollider", &o->transform());
    sensor->set_tag(kits::kCarColliderTag);
    auto* sensorBox = sensor->AddComponent<engine::BoxCollider>();
    sensorBox->size = size;
    sensorBox->center = centre;
    Block(rt, o, "Cab", {0, 3.1f, 2.2f}, {2.4f, 0.2f, 2.4f}, 0, cab);
    return o;
}

struct TruckModel {
    const char* name;
    Color body, cab;
    float maxSpeed, acceleration, brake;
};

// The three trucks of the vehicle selection, in "SelectedBus" order.
const TruckModel kTrucks[kTruckCount] = {
    {"Truck0", {0.85f, 0.22f, 0.18f, 1}, {0.55f, 0.1f, 0.08f, 1}, 70, 2.2f, 7.0f},
    {"Truck1", {0.2f, 0.45f, 0.85f, 1}, {0.1f, 0.25f, 0.55f, 1}, 80, 2.6f, 7.5f},
    {"Truck2", {0.95f, 0.75f, 0.15f, 1}, {0.6f, 0.45f, 0.05f, 1}, 65, 2.0f, 8.0f},
};

// One prebuilt truck with a coupled trailer per job slot of the board.
const struct {
    const char* name;
    Color trailer;
} kRigs[kJobsPerBoard] = {
    {"Rig_Job0", {0.25f, 0.5f, 0.95f, 1}},  // container
    {"Rig_Job1", {0.78f, 0.8f, 0.84f, 1}},  // tanker
    {"Rig_Job2", {0.6f, 0.42f, 0.25f, 1}},  // flatbed
};

GameObject* BuildTruck(engine::Runtime& rt, const TruckModel& m) {
    auto* o = TruckBody(rt, m.name, m.body, m.cab);
    auto* v = o->AddComponent<kits::VehicleController>();
    v->maxForwardSpeed = m.maxSpeed;
    v->acceleration = m.acceleration;
    v->brakeDeceleration = m.brake;
    return o;
}

GameObject* BuildRig(engine::Runtime& rt, const char* name, Color trailer) {
    auto* o = TruckBody(rt, name, {0.92f, 0.92f, 0.94f, 1}, {0.5f, 0.52f, 0.56f, 1});
    auto* v = o->AddComponent<kits::VehicleController>();
    // A loaded rig pulls and stops more slowly than the bare truck.
    v->maxForwardSpeed = 60;
    v->acceleration = 1.9f;
    v->brakeDeceleration = 6.0f;
    RigTrailer(rt, o, trailer);
    o->SetActive(false);
    return o;
}

}  // namespace

void BuildGamePlayFromLevels(engine::Runtime& rt) {
    BuildGamePlayFromLevels(rt, LoadLevels(rt));
}

void BuildGamePlayFromLevels(engine::Runtime& rt, const std::vector<LevelData>& levels) {
    detail::SceneRefs refs;

    auto* camera = rt.CreateObject("Main Camera");
    camera->set_tag("MainCamera");
    camera->AddComponent<engine::Camera>()->orthographic = true;
    auto* follow = camera->AddComponent<kits::FollowCamera>();
    camera->AddComponent<TopDownLens>();
    camera->AddComponent<engine::ViewFocus>();
    camera->AddComponent<engine::AudioListener>();
    refs.mainCamera = camera;

    // The in-play ad moments: a countdown overlay that pauses the mission for an ad, first after
    // two minutes of play and then every three.
    rt.CreateObject("GameplayADManager")
        ->AddComponent<game::GameplayADManager>()
        ->gameplayADTemplate = GameplayAdCountdownTemplate();

    auto* holder = rt.CreateObject("GamePlayController");
    auto* c = holder->AddComponent<game::GamePlayController>();
    refs.controller = c;
    auto* sounds = holder->AddComponent<game::SoundController>();
    sounds->ButtonAudioClip = rt.resources().LoadAudioClip("click");
    auto* hornHolder = rt.CreateObject("Horn", &holder->transform());
    auto* horn = hornHolder->AddComponent<engine::AudioSource>();
    horn->clip = rt.resources().LoadAudioClip("horn");
    horn->playOnAwake = false;
    horn->outputAudioMixerGroup = game::KELDUtility::GetDefaultAudioMixerGroupEffects();
    // The menus' music goes on under the drive, at the player's music volume.
    auto* music =
        rt.CreateObject("Music", &holder->transform())->AddComponent<engine::AudioSource>();
    music->clip = game::KELDUtility::GetBackgroundMusicDefaultAudioClip();
    music->outputAudioMixerGroup = game::KELDUtility::GetDefaultAudioMixerGroupMusic();
    music->loop = true;

    for (const auto& rig : kRigs) refs.rigs.push_back(BuildRig(rt, rig.name, rig.trailer));
    refs.hud = detail::BuildHud(rt, *c);
    const detail::Hud& hud = refs.hud;

    for (const auto& m : kTrucks) c->RickShaws.push_back(BuildTruck(rt, m));
    for (auto* rig : refs.rigs) c->TruckWithTrailers.push_back(rig);
    for (const LevelData& level : levels) {
        detail::BuiltLevel built = detail::BuildLevel(rt, level, refs);
        c->TruckLevels.push_back(built.root);
        c->LevelInfos.push_back(built.info);
    }

    c->Distance = hud.distance;
    c->GameSounds = sounds;
    c->horn = horn;
    c->GameCompleteController = hud.complete;
    c->GameOverController = hud.gameOver;
    c->PausedController = hud.paused;
    c->OutOfFuelController = hud.outOfFuel;
    c->TimesUpController = hud.timesUp;
    c->loading = hud.loading;
    c->ArrowIcon = hud.arrowIcon;
    c->SteeringIcon = hud.steeringIcon;
    c->pakingController = hud.parkingHint;
    c->HelpTextController = hud.helpStrip;
    c->ObjectiveText = hud.objective;
    c->MainObjectiveText = hud.mainObjective;
    c->TargetText = hud.target;
    c->EarnedCoinText = hud.earnedCoins;
    c->isCargoAuto = false;
    c->Parking = hud.parking;
    c->vehicleCamera = follow;
    c->jobsScreen = hud.jobBoard;
    c->BlackOut = hud.blackout;
    c->TimeObj = hud.countdownPanel;
    c->GameDriveControlls = hud.controls;
    detail::AddDrivingKeys(rt);
    DressGamePlay(rt, levels);
}

}  // namespace content
