#pragma once
// A one-level mission in code for the zone tests: the mission controller with its screens and
// parking indicator, the player's truck with a body and a collider, and helpers to make trigger
// zones and move bodies in and out of them. Frames are 0.02 s, one physics step each.
#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "game/gameplay/GamePlayController.h"
#include "kits/vehicle/VehicleController.h"

namespace zonetest {

constexpr float kFrame = 0.02f;

// An object with a body and a box collider (on a child when a tag for the collider is given).
inline engine::GameObject* MakeBody(engine::Runtime& rt, const std::string& name, engine::Vec3 at,
                                    const std::string& colliderTag = "") {
    auto* o = rt.CreateObject(name);
    o->transform().set_position(at);
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    engine::GameObject* holder = o;
    if (!colliderTag.empty()) {
        holder = rt.CreateObject(name + "Collider", &o->transform());
        holder->set_tag(colliderTag);
    }
    holder->AddComponent<engine::BoxCollider>()->size = {2, 2, 4};
    return o;
}

// An object with a trigger box, where zone components go.
inline engine::GameObject* MakeZone(engine::Runtime& rt, const std::string& name, engine::Vec3 at) {
    auto* o = rt.CreateObject(name);
    o->transform().set_position(at);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {8, 4, 8};
    return o;
}

struct ZoneMission {
    engine::Runtime& rt;
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
    game::GamePlayController* gp = nullptr;
    engine::GameObject* truck = nullptr;  // the level's vehicle, tagged "Player" at set-up
    engine::GameObject *complete, *timesUp, *gameOver, *parking, *level;
    engine::Image* fill = nullptr;  // the parking indicator's image
    static constexpr engine::Vec3 kStart{0, 0, -100};

    // Builds the controller's part; zones are added by the test inside its own build scope.
    explicit ZoneMission(engine::Runtime& r) : rt(r) {
        rt.log().AddSink(log);
        engine::Runtime::BuildScope build(rt);
        gp = rt.CreateObject("GamePlayController")->AddComponent<game::GamePlayController>();
        level = rt.CreateObject("Level0");
        auto* start = rt.CreateObject("Start0", &level->transform());
        start->transform().set_position(kStart);
        game::LevelInfo info;
        info.VehiclePosition = start;
        gp->TruckLevels.push_back(level);
        gp->LevelInfos.push_back(info);
        truck = MakeBody(rt, "Truck", kStart);
        truck->AddComponent<kits::VehicleController>();
        gp->RickShaws.push_back(truck);
        auto screen = [&](const char* name) {
            auto* o = rt.CreateObject(name);
            o->SetActive(false);
            return o;
        };
        complete = screen("Complete");
        timesUp = screen("TimesUp");
        gameOver = screen("GameOver");
        gp->GameCompleteController = complete;
        gp->TimesUpController = timesUp;
        gp->GameOverController = gameOver;
        parking = rt.CreateObject("Parking");
        fill = parking->AddComponent<engine::Image>();
        fill->type = engine::ImageType::Filled;
        fill->set_fillAmount(0);
        gp->Parking = parking;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    // Moves a body to a point; its zones react at the next physics step.
    static void Put(engine::GameObject* body, engine::Vec3 at) {
        body->transform().set_position(at);
    }
    // The object now tagged "Player".
    engine::GameObject* player() const { return rt.FindWithTag("Player"); }
};

}  // namespace zonetest
