#pragma once
// The main menu's own yard, drawn behind its panels: the chosen truck and the tanker parked on
// the apron of a depot, the truck in the paint and wheels the store has in use, in the light
// and weather the look panel picks. The look panel's choices change it at once and are not
// stored; the chosen option of each sub-menu is highlighted.
#include "content/ShopData.h"
#include "engine/Runtime.h"

namespace content {

// Builds the yard around the menu's camera and wires the look panel's buttons to it. Call after
// the look panel and the truck panel are built.
void BuildMenuYard(engine::Runtime& rt, const ShopData& shop);

}  // namespace content
