// "GamePlay": one mission. The scene is built from the level files (the missions and the free
// drive), so a level's layout is changed in its data, never here; the mission controller then
// keeps the stored level and truck.
#include "content/Scenes.h"
#include "content/scenes/gameplay/GamePlayBuilder.h"

namespace content {

void BuildGamePlayScene(engine::Runtime& rt) {
    BuildGamePlayFromLevels(rt);
}

}  // namespace content
