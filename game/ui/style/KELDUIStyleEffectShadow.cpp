#include "game/ui/style/KELDUIStyleEffectShadow.h"
