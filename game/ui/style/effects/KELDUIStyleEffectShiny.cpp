#include "game/ui/style/effects/KELDUIStyleEffectShiny.h"
