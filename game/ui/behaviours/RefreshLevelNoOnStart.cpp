/*
 * Reads the stored level number once, at start, so a later change of the preference does not reach
 * the label.
 */
#include "game/ui/behaviours/RefreshLevelNoOnStart.h"

#include "game/progress/store/PrefKeys.h"

namespace game {

void RefreshLevelNoOnStart::Start() {
    Label = gameObject().GetComponent<engine::Text>();
    const int level = runtime().prefs().GetInt(PrefKeys::SelectedLevel);
    if (engine::Text* t = Label.get()) t->text = LevelPrefix + std::to_string(level);
}

}  // namespace game
