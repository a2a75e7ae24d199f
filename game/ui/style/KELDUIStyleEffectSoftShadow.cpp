#include "game/ui/style/KELDUIStyleEffectSoftShadow.h"
