#include "game/ui/style/effects/KELDUIStyleEffectSoftShadow.h"
