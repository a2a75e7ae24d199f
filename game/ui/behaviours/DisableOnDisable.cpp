/*
 * Switches its list on through SetAll, which does nothing during teardown.
 */
#include "game/ui/behaviours/DisableOnDisable.h"

#include "game/ui/behaviours/ObjectSwitches.h"

namespace game {

void DisableOnDisable::OnDisable() {
    switches::SetAll(runtime(), ToDisable, true);
}

}  // namespace game
