#include "game/ui/style/selectables/KELDUIStyleComponentSelectable.h"
