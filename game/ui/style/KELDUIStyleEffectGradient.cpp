#include "game/ui/style/KELDUIStyleEffectGradient.h"
