#include "game/ui/style/KELDUIStyleEffectAnimator.h"
