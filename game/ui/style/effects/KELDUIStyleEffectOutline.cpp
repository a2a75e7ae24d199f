#include "game/ui/style/effects/KELDUIStyleEffectOutline.h"
