#include "game/ui/style/effects/KELDUIStyleEffectShadow.h"
