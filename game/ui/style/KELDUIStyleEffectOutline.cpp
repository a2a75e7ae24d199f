#include "game/ui/style/KELDUIStyleEffectOutline.h"
