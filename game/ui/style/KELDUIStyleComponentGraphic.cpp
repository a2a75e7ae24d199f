#include "game/ui/style/KELDUIStyleComponentGraphic.h"
