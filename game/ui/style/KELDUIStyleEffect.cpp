#include "game/ui/style/KELDUIStyleEffect.h"
