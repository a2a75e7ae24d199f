#pragma once
// How much fuel a mission starts with. A level file may say ("fuel"); one that does not starts
// with twice what its route burns at full throttle, plus a reserve, so a level written without
// a word about fuel still plays to the end, however long it is. The tank is at least the usual
// 100 litres and always holds the start.
#include "content/LevelData.h"

namespace content {

// The tank and burn every truck of the game is built with.
inline constexpr float kTankLitres = 100.0f;
inline constexpr float kBurnPerKm = 50.0f;    // solo truck, coasting
inline constexpr float kThrottleBurn = 0.5f;  // extra share at full throttle
inline constexpr float kTrailerLoad = 1.75f;  // a laden rig weighs (and burns) this much more
// One Fuel Can.
inline constexpr float kFuelCanLitres = 40.0f;

struct FuelPlan {
    float capacity = kTankLitres;
    float start = kTankLitres;
};

// Straight-line length of the route, solo and laden, in metres: start, stops and goal in
// driving order (the longest job for a job level).
struct RouteLength {
    float solo = 0, laden = 0;
};
RouteLength MeasureRoute(const LevelData& level);

FuelPlan PlanFuel(const LevelData& level);

}  // namespace content
