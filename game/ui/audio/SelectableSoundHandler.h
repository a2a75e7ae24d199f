#pragma once
// The click sound under its second name: the same fields and the same behaviour as
// ButtonClickSound, placed by screens that call their controls selectables.
#include "game/ui/audio/ButtonClickSound.h"

namespace game {

class SelectableSoundHandler : public ButtonClickSound {};

}  // namespace game
