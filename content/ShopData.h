#pragma once
// What the main menu sells: the mission trucks and the road (mission coins) and the garage's
// vehicles (wallet coins), read from the "Shop" settings asset. A missing or broken asset, or a
// broken entry, falls back to a small catalogue with a log line, so the menu always has
// something to show and nothing is given away.
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace content {

struct MissionTruck {
    std::string caption;
    std::string blurb;
    int price = 0;  // 0: free
};

struct GarageVehicle {
    std::string name;
    std::string drive;
    float speed = 0, brakes = 0, power = 0, acceleration = 0, nos = 0;
    int price = 0;
    engine::Color paint{};
};

struct ShopData {
    std::vector<MissionTruck> trucks;  // exactly three: the mission spawns one of three trucks
    int roadPrice = 300;
    std::vector<GarageVehicle> garage;  // at least one
};

ShopData LoadShopData(engine::Runtime& rt);

}  // namespace content
