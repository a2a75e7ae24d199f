/*
 * Writes the prefix and the mission choice's current level into the text beside it, once, so later
 * level changes do not show.
 */
#include "game/ui/behaviours/RefreshLevelNoOnStart.h"

#include "game/progress/selection/MissionChoice.h"

namespace game {

void RefreshLevelNoOnStart::Start() {
    Label = gameObject().GetComponent<engine::Text>();
    const int level = MissionChoice::Instance().Level();
    if (engine::Text* t = Label.get()) t->text = LevelPrefix + std::to_string(level);
}

}  // namespace game
