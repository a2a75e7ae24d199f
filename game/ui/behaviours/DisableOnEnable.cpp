/*
 * Switches its list off through SetAll, which skips unset entries.
 */
#include "game/ui/behaviours/DisableOnEnable.h"

#include "game/ui/behaviours/ObjectSwitches.h"

namespace game {

void DisableOnEnable::OnEnable() {
    switches::SetAll(runtime(), ToDisable, false);
}

}  // namespace game
