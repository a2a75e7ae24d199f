/*
 * Switches its list on through SetAll each time the component is enabled.
 */
#include "game/ui/behaviours/EnableOnEnable.h"

#include "game/ui/behaviours/ObjectSwitches.h"

namespace game {

void EnableOnEnable::OnEnable() {
    switches::SetAll(runtime(), ToEnable, true);
}

}  // namespace game
