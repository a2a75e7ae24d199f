#pragma once
// What the player's truck looks like wherever it is drawn: its roster paint, or the store's Red
// Paint while that is in use, and chrome wheels while those are; the menu yard and the missions
// (the solo trucks and the rigs the coupling swaps in) dress it the same way.
#include <vector>

#include "content/ShopData.h"
#include "engine/Runtime.h"

namespace content {

// The Red Paint item's colour.
inline constexpr engine::Color kRedPaint{0.84f, 0.1f, 0.09f, 1};

// The truck's paint with the items in use.
engine::Color PaintInUse(const Truck& truck);

// The chosen truck ("SelectedBus"), or the first one when it names none.
const Truck& ChosenTruck(const ShopData& shop);

// Dresses the mission's trucks (index = roster index) and rigs as their roster entries, the rigs
// as `mine`, with the items in use.
void DressRoster(const ShopData& shop, const std::vector<engine::GameObject*>& trucks,
                 const std::vector<engine::GameObject*>& rigs, const Truck& mine);

}  // namespace content
