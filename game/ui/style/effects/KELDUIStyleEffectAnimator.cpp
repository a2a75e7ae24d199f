#include "game/ui/style/effects/KELDUIStyleEffectAnimator.h"
