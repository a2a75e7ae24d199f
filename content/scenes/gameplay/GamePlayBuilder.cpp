#include "content/scenes/gameplay/GamePlayBuilder.h"

#include "content/RigLooks.h"
#include "content/ShopData.h"
#include "content/TruckTuning.h"
#include "content/scenes/ads/AdScenes.h"
#include "content/scenes/gameplay/FreeDrive.h"
#include "content/scenes/gameplay/screens/DamageReport.h"
#include "content/scenes/gameplay/JobObjective.h"
#include "content/scenes/gameplay/world/Navigator.h"
#include "content/scenes/gameplay/GamePlayBuilderInternal.h"
#include "content/scenes/gameplay/GamePlayBuilderParts.h"
#include "content/scenes/gameplay/GamePlayBuilderSupplies.h"
#include "content/scenes/gameplay/world/GamePlayLooks.h"
#include "game/ads/timing/GameplayADManager.h"
#include "game/gameplay/damage/RigDamage.h"
#include "game/gameplay/damage/RigIntegrity.h"
#include "game/progress/selection/MissionChoice.h"
#include "game/rewards/ItemsInUse.h"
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

// One prebuilt truck with a coupled trailer per job slot of the board.
const struct {
    const char* name;
    Color trailer;
} kRigs[kJobsPerBoard] = {
    {"Rig_Job0", {0.25f, 0.5f, 0.95f, 1}},  // container
    {"Rig_Job1", {0.78f, 0.8f, 0.84f, 1}},  // tanker
    {"Rig_Job2", {0.6f, 0.42f, 0.25f, 1}},  // flatbed
};

Color Darker(Color c) {
    return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1};
}

GameObject* BuildTruck(engine::Runtime& rt, const std::string& name, const Truck& truck) {
    auto* o = TruckBody(rt, name, truck.paint, Darker(truck.paint));
    TuneTruck(truck, *o->AddComponent<kits::VehicleController>(), false);
    detail::FitRigKit(rt, o, truck.nos);
    return o;
}

// The rig the coupling swaps in is the player's own truck with the job's trailer: its model,
// paint and ratings, laden.
GameObject* BuildRig(engine::Runtime& rt, const char* name, Color trailer, const Truck& truck,
                     float trailerLength) {
    auto* o = TruckBody(rt, name, truck.paint, Darker(truck.paint));
    TuneTruck(truck, *o->AddComponent<kits::VehicleController>(), true);
    RigTrailer(rt, o, trailer, trailerLength);
    detail::FitRigKit(rt, o, truck.nos);
    o->SetActive(false);
    return o;
}

// The rigs are built before the controller keeps its level, so they tow the trailer of the
// level the choice names (the usual one when it names none).
float PlayedTrailerLength(const std::vector<LevelData>& levels) {
    const int chosen = game::MissionChoice::Instance().Level();
    for (const LevelData& level : levels)
        if (level.index == chosen) return level.trailerLength;
    return kTrailerLength;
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

    // The in-play ad moment: a countdown overlay that pauses the mission for an ad, at most once
    // and never in its first five minutes (the manager's times).
    auto* inPlayAds = rt.CreateObject("GameplayADManager")->AddComponent<game::GameplayADManager>();
    inPlayAds->gameplayADTemplate = GameplayAdCountdownTemplate();

    auto* holder = rt.CreateObject("GamePlayController");
    auto* c = holder->AddComponent<game::GamePlayController>();
    refs.controller = c;
    auto* sounds = holder->AddComponent<game::SoundController>();
    sounds->ButtonAudioClip = rt.resources().LoadAudioClip("click");
    auto* hornHolder = rt.CreateObject("Horn", &holder->transform());
    auto* horn = hornHolder->AddComponent<engine::AudioSource>();
    // The store's Air Horn, while it is in use, replaces the standard horn.
    horn->clip =
        rt.resources().LoadAudioClip(game::ItemsInUse::Instance().AirHorn() ? "air-horn" : "horn");
    horn->playOnAwake = false;
    horn->outputAudioMixerGroup = game::KELDUtility::GetDefaultAudioMixerGroupEffects();
    // The menus' music goes on under the drive, at the player's music volume.
    auto* music =
        rt.CreateObject("Music", &holder->transform())->AddComponent<engine::AudioSource>();
    music->clip = game::KELDUtility::GetBackgroundMusicDefaultAudioClip();
    music->outputAudioMixerGroup = game::KELDUtility::GetDefaultAudioMixerGroupMusic();
    music->loop = true;

    const ShopData shop = LoadShopData(rt);
    // The chosen truck, as the controller will find it ("SelectedBus"); the rigs are dressed as
    // that truck before it starts.
    const Truck& mine = ChosenTruck(shop);
    const float trailerLength = PlayedTrailerLength(levels);
    for (const auto& rig : kRigs)
        refs.rigs.push_back(BuildRig(rt, rig.name, rig.trailer, mine, trailerLength));
    refs.hud = detail::BuildHud(rt, *c);
    const detail::Hud& hud = refs.hud;
    // Every end screen (a result, complete, fail or card screen; not the pause) ends the
    // mission's in-play ads.
    for (engine::Transform* s : hud.screens->transform().children()) {
        const std::string& name = s->gameObject().name();
        if (name.ends_with("Screen") && name != "PausedScreen")
            inPlayAds->endScreens.push_back(&s->gameObject());
    }

    // Built switched off: the controller switches on the chosen one and drops the others, which
    // would otherwise stand in its way at the start for the frame they take to go.
    for (size_t i = 0; i < shop.trucks.size(); ++i) {
        auto* truck = BuildTruck(rt, "Truck" + std::to_string(i), shop.trucks[i]);
        truck->SetActive(false);
        c->RickShaws.push_back(truck);
    }
    for (auto* rig : refs.rigs) c->TruckWithTrailers.push_back(rig);
    detail::BuildSupplies(rt, *c, levels, hud);
    auto* navigator = holder->AddComponent<Navigator>();
    navigator->controller = c;
    auto* jobObjective = holder->AddComponent<JobObjective>();
    jobObjective->controller = c;
    jobObjective->objective = hud.mainObjective;
    engine::Ref<JobObjective> objectiveRef = jobObjective;
    hud.acceptJob->onClick.AddListener([objectiveRef] {
        if (auto* o = objectiveRef.get()) o->JobAccepted();
    });
    GameObject* freeDrive = nullptr;
    const LevelData* freeDriveLevel = nullptr;
    for (const LevelData& level : levels) {
        detail::BuiltLevel built = detail::BuildLevel(rt, level, refs);
        if (level.index == game::kFreeDriveLevel && level.kind == LevelKind::Job) {
            freeDrive = built.root;
            freeDriveLevel = &level;
        }
        detail::AddLevelPumps(rt, built.root, level);
        c->TruckLevels.push_back(built.root);
        c->LevelInfos.push_back(built.info);
        for (GameObject* stop : detail::MissionStops(*built.root, level))
            navigator->stops.push_back(stop);
        if (level.index >= 0 && level.index < game::kLevelFileCount) {
            auto& places = jobObjective->places;
            if (places.size() <= static_cast<size_t>(level.index))
                places.resize(static_cast<size_t>(level.index) + 1);
            for (const JobData& j : level.jobs)
                places[static_cast<size_t>(level.index)].push_back(j.place);
        }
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
    // The load's integrity points are the controller's targets: every level counts its cargo.
    c->TargetText = hud.integrity;
    c->EarnedCoinText = hud.earnedCoins;
    c->isCargoAuto = true;
    auto* integrity = holder->AddComponent<game::RigIntegrity>();
    integrity->controller = c;
    for (const LevelData& level : levels) {
        if (level.index < 0 || level.index >= kLevelCount) continue;
        if (integrity->levelPoints.size() <= static_cast<size_t>(level.index))
            integrity->levelPoints.resize(static_cast<size_t>(level.index) + 1,
                                          integrity->defaultPoints);
        integrity->levelPoints[static_cast<size_t>(level.index)] = level.integrity;
    }
    auto* damage = holder->AddComponent<game::RigDamage>();
    damage->controller = c;
    damage->integrity = integrity;
    damage->camera = follow;
    if (freeDrive)
        MakeFreeDrive(rt, freeDrive, *freeDriveLevel, c, integrity, jobObjective, hud.jobComplete,
                      hud.collect);
    for (auto* report : hud.damageReports) {
        report->controller = c;
        report->integrity = integrity;
    }
    c->Parking = hud.parking;
    c->vehicleCamera = follow;
    c->jobsScreen = hud.jobBoard;
    c->BlackOut = hud.blackout;
    c->TimeObj = hud.countdownPanel;
    c->GameDriveControlls = hud.controls;
    detail::AddDrivingKeys(rt);
    DressGamePlay(rt, levels);
    std::vector<GameObject*> trucks;
    for (auto& t : c->RickShaws) trucks.push_back(t.get());
    DressRoster(shop, trucks, refs.rigs, mine);
}

}  // namespace content
