#include "game/ui/style/KELDUIStyleComponent.h"
