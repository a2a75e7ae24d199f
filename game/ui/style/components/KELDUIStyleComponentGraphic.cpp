#include "game/ui/style/components/KELDUIStyleComponentGraphic.h"
