/*
 * Estimates a mission's fuel by walking its stops in straight lines and pricing solo and laden
 * metres separately. PlanFuel takes a positive, finite amount from the level as it stands;
 * otherwise it turns MeasureRoute's lengths into litres. Either way the tank is sized last, to
 * hold the start.
 */
#include "content/LevelFuel.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

// Twice the straight line: roads bend, and a driver backs up and tries again.
constexpr float kRouteMargin = 2.0f;
constexpr float kReserve = 10.0f;

float Between(float ax, float az, float bx, float bz) {
    return std::hypot(bx - ax, bz - az);
}

}  // namespace

RouteLength MeasureRoute(const LevelData& level) {
    RouteLength r;
    float x = level.start.x, z = level.start.z;
    // Adds the leg from the current point to (nx, nz) and moves there, so calls must follow
    // driving order.
    auto to = [&](float nx, float nz, float& leg) {
        leg += Between(x, z, nx, nz);
        x = nx;
        z = nz;
    };
    switch (level.kind) {
        case LevelKind::Job: {
            to(level.pickup.x, level.pickup.z, r.solo);
            to(level.trailer.x, level.trailer.z, r.solo);
            // Every job is measured afresh from the trailer: jobs of 300 m and 500 m give 500
            // laden metres, not 800.
            const float hitchX = x, hitchZ = z;
            for (const JobData& job : level.jobs) {
                x = hitchX;
                z = hitchZ;
                float laden = 0;
                for (const GroundPoint& p : job.route) to(p.x, p.z, laden);
                to(job.delivery.x, job.delivery.z, laden);
                r.laden = std::max(r.laden, laden);
            }
            break;
        }
        case LevelKind::Parking:
        case LevelKind::Fuel:
            to(level.goal.x, level.goal.z, r.solo);
            break;
        case LevelKind::Checkpoints:
            for (const Area& a : level.checkpoints) to(a.x, a.z, r.solo);
            break;
    }
    return r;
}

FuelPlan PlanFuel(const LevelData& level) {
    FuelPlan plan;
    const float fullThrottle = kBurnPerKm * (1.0f + kThrottleBurn);
    if (level.fuel > 0 && std::isfinite(level.fuel)) {
        plan.start = level.fuel;
    } else {
        const RouteLength route = MeasureRoute(level);
        const float burn = route.solo / 1000.0f * fullThrottle +
                           route.laden / 1000.0f * fullThrottle * kTrailerLoad;
        // Full throttle burns 75 litres per km solo and 131.25 laden, so 100 m solo and 400 m
        // laden cost 60 and ask for 2 * 60 + 10 = 130. A level with pumps is capped at 100; one
        // without starts with 130.
        plan.start = std::min(kTankLitres, kRouteMargin * burn + kReserve);
        // A route longer than a tank with no pump on it: the truck gets a tank that lasts.
        if (level.pumps.empty()) plan.start = std::max(plan.start, kRouteMargin * burn + kReserve);
    }
    plan.capacity = std::max(kTankLitres, plan.start);
    return plan;
}

}  // namespace content
