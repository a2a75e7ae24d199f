#pragma once
// The trucks of the game and the road the menu sells, read from the "Shop" settings asset. One
// roster serves the truck panel (trucks 1 and 2 sold for mission coins, "LockBus1"/"LockBus2"),
// the garage (every truck sold for wallet coins under "LockBus" + its index) and the mission
// (the chosen truck is built from its entry, its ratings setting how it drives). A missing or
// broken asset, or a broken entry, falls back to a small roster with a log line, so the menu
// always has something to show and nothing is given away.
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace content {

struct Truck {
    std::string name;
    std::string blurb;
    int model = 0;  // the drawing: 0 tractor unit, 1 tanker, 2 tipper
    std::string drive;
    float speed = 0, brakes = 0, power = 0, acceleration = 0, nos = 0;  // 0..10
    int price = 0;  // 0: free; mission coins in the truck panel, wallet coins in the garage
    engine::Color paint{};
};

struct ShopData {
    // 3 to 5 trucks, the first free: the truck panel sells 1 and 2; the others come from the
    // garage.
    std::vector<Truck> trucks;
    int roadPrice = 300;
};

inline constexpr size_t kMinTrucks = 3, kMaxTrucks = 5;

ShopData LoadShopData(engine::Runtime& rt);

}  // namespace content
