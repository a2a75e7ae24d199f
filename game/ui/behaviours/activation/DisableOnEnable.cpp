/*
 * Passes its list to SetAll with false each time it is enabled.
 */
#include "game/ui/behaviours/activation/DisableOnEnable.h"

#include "game/ui/behaviours/activation/ObjectSwitches.h"

namespace game {

void DisableOnEnable::OnEnable() {
    switches::SetAll(runtime(), ToDisable, false);
}

}  // namespace game
