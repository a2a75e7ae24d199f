#pragma once
// The gameplay screens handler of the mission scene, wired to the mission's own pause, complete
// and fail screens, with the card-gift screen, and the back key with its in-play exit dialogue.
#include "engine/Runtime.h"

namespace content {

// Adds them to a built "GamePlay" scene; its controller and screens are found by name.
void AddGameplayScreens(engine::Runtime& rt);

}  // namespace content
