#include "game/ui/style/effects/KELDUIStyleEffect.h"
