/*
 * Goes through SetAll, so a disable during teardown activates nothing.
 */
#include "game/ui/behaviours/activation/DisableOnDisable.h"

#include "game/ui/behaviours/activation/ObjectSwitches.h"

namespace game {

void DisableOnDisable::OnDisable() {
    switches::SetAll(runtime(), ToDisable, true);
}

}  // namespace game
