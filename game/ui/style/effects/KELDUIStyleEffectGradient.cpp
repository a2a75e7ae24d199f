#include "game/ui/style/effects/KELDUIStyleEffectGradient.h"
