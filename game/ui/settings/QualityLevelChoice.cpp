/*
 * Initial reads the stored level and bounds it; Apply stores the chosen level and sets it in the
 * engine.
 */
#include "game/ui/settings/QualityLevelChoice.h"

namespace game::qualitylevel {

int Initial(engine::Runtime& rt, int choices) {
    auto& prefs = rt.prefs();
    if (!prefs.HasKey(kKey)) prefs.SetInt(kKey, kDefault);
    const int stored = prefs.GetInt(kKey, kDefault);
    // With 3 choices, 0 to 2 pass and a stored 3 gives 1. The stored value itself is left as it is
    // here; a later Apply replaces it.
    if (stored < 0 || stored >= choices) {
        engine::LogWarning("QualityLevel " + std::to_string(stored) +
                           " is not one of the choices; using 1");
        return kDefault;
    }
    return stored;
}

void Apply(engine::Runtime& rt, int level) {
    if (level < 0) {
        engine::LogDebug("No quality level chosen; keeping " +
                         std::to_string(rt.quality().GetQualityLevel()));
        return;
    }
    rt.prefs().SetInt(kKey, level);
    rt.quality().SetQualityLevel(level, true);
}

}  // namespace game::qualitylevel
