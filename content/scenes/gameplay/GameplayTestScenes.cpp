// Small gameplay scenes, one per kind of mission, for end-to-end runs: each is the shipped
// gameplay scene built around a single short level, so a run reaches its goal in seconds and
// exercises the same zones, screens and truck as the real missions.
#include <string>
#include <vector>

#include "content/LevelData.h"
#include "content/Scenes.h"
#include "content/scenes/gameplay/GamePlayBuilder.h"

namespace content {

namespace {

// Everything starts at the origin heading up the +z road.
LevelData Basic(LevelKind kind, const char* name, const char* objective, float roadLength) {
    LevelData l;
    l.index = 0;
    l.name = name;
    l.kind = kind;
    l.help = "Test mission: drive up the road to the goal and wait there.";
    l.objective = objective;
    l.start = {0, 0, 0};
    l.roads = {{0, roadLength / 2 - 10, 10, roadLength, 0}};
    return l;
}

// Pickup bay 30 m up the road, the trailer facing back at 95 m (so its hitch is the first thing
// the truck reaches), and job 0 delivered back down the road once coupled.
LevelData JobLevel() {
    LevelData l =
        Basic(LevelKind::Job, "Job test", "Take a job, hitch its trailer and deliver it", 120);
    l.pickup = {0, 30, 8, 12, 0};
    l.trailer = {0, 95, 180};
    auto job = [](const char* place, int price, const char* icon, const char* lock, bool locked,
                  Area delivery) {
        JobData j;
        j.place = place;
        j.distanceTime = "0.1 km · 1 min";
        j.price = price;
        j.icon = icon;
        j.lock = lock;
        j.locked = locked;
        j.delivery = delivery;
        return j;
    };
    l.jobs = {
        job("Yard Gate", 150, "job_container", "job_lock", false, {0, 50, 10, 12, 0}),
        job("Tank Farm", 250, "job_tanker", "job_lock", true, {40, 86, 10, 12, 90}),
        job("Timber Mill", 400, "job_flatbed", "", true, {-40, 86, 10, 12, 90}),
    };
    l.jobs[0].route = {{0, 68, 0}};
    l.roads.push_back({20, 86, 50, 10, 0});
    return l;
}

LevelData ParkingLevel() {
    LevelData l = Basic(LevelKind::Parking, "Parking test", "Park in the bay", 70);
    l.goal = {0, 40, 8, 12, 0};
    l.cutscene = 2;
    return l;
}

LevelData FuelLevel() {
    LevelData l = Basic(LevelKind::Fuel, "Fuel test", "Fill up at the pump", 70);
    l.goal = {0, 40, 8, 12, 0};
    l.cutscene = 3;
    return l;
}

LevelData CheckpointLevel() {
    LevelData l = Basic(LevelKind::Checkpoints, "Checkpoint test", "Pass every checkpoint", 130);
    for (int k = 1; k <= 4; ++k) l.checkpoints.push_back({0, 25.0f * k, 10, 6, 0});
    return l;
}

// A bay too far to reach before a 15 s countdown ends.
LevelData CountdownLevel() {
    LevelData l = Basic(LevelKind::Parking, "Countdown test", "Park before time runs out", 420);
    l.goal = {0, 400, 8, 12, 0};
    l.countdown = 15;
    return l;
}

// A long road with a nearly dry tank: a truck that drives on runs out before the bay, one that
// turns off to the pump beside the road fills up and makes it.
LevelData ShortTankLevel() {
    LevelData l =
        Basic(LevelKind::Parking, "Short tank test", "Fill up, then park in the bay", 320);
    l.goal = {0, 290, 8, 12, 0};
    l.fuel = 4;
    l.pumps = {{{16, 30, 10, 12, 0}, 40}};
    l.roads.push_back({10, 30, 14, 10, 90});
    return l;
}

void Register(engine::Runtime& rt, const char* name, LevelData (*level)()) {
    rt.scenes().Register(name, [level](engine::Runtime& r) {
        BuildGamePlayFromLevels(r, std::vector<LevelData>{level()});
    });
}

}  // namespace

void RegisterGameplayTestScenes(engine::Runtime& rt) {
    Register(rt, "TestJobMission", JobLevel);
    Register(rt, "TestParkingMission", ParkingLevel);
    Register(rt, "TestFuelMission", FuelLevel);
    Register(rt, "TestCheckpointMission", CheckpointLevel);
    Register(rt, "TestCountdownMission", CountdownLevel);
    Register(rt, "TestShortTankMission", ShortTankLevel);
}

}  // namespace content
