#include "game/ui/style/components/KELDUIStyleComponent.h"
