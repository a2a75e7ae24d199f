#include "game/ui/style/KELDUIStyleComponentSelectable.h"
