#include "game/ui/style/KELDUIStyleEffectShiny.h"
