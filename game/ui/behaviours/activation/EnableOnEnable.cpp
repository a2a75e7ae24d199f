/*
 * Passes its list to SetAll with true each time it is enabled.
 */
#include "game/ui/behaviours/activation/EnableOnEnable.h"

#include "game/ui/behaviours/activation/ObjectSwitches.h"

namespace game {

void EnableOnEnable::OnEnable() {
    switches::SetAll(runtime(), ToEnable, true);
}

}  // namespace game
