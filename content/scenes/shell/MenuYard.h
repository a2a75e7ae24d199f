#pragma once
// The main menu's own yard, drawn behind its panels: the truck and the tanker parked on the
// apron of a depot, in the light and weather the look panel picks. The look panel's choices
// change it at once and are not stored; the chosen option of each sub-menu is highlighted.
#include "engine/Runtime.h"

namespace content {

// Builds the yard around the menu's camera and wires the look panel's buttons to it. Call after
// the look panel and the truck panel are built.
void BuildMenuYard(engine::Runtime& rt);

}  // namespace content
