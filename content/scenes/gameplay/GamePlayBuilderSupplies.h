#pragma once
// The rig's supplies in the gameplay scene: every truck's tank and nitro, the level's pumps,
// and the HUD's fuel gauge with the Nitro and Fuel Can buttons.
#include <vector>

#include "content/LevelData.h"
#include "content/scenes/gameplay/GamePlayBuilderInternal.h"
#include "game/gameplay/supplies/RigSupplies.h"

namespace content::detail {

// A tank and a nitro bottle on a vehicle; `nos` is the truck's garage rating (0..10), which sets
// how hard a shot pulls.
void FitRigKit(engine::Runtime& rt, engine::GameObject* vehicle, float nos);

// The pumps a level file lists, under the level's content root.
void AddLevelPumps(engine::Runtime& rt, engine::GameObject* levelRoot, const LevelData& level);

// The mission's supplies facade, with each level's start fuel, and its HUD on `hud.canvas`.
game::RigSupplies* BuildSupplies(engine::Runtime& rt, game::GamePlayController& controller,
                                 const std::vector<LevelData>& levels, const Hud& hud);

}  // namespace content::detail
