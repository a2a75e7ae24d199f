#include "game/ui/animation/kinds/AnimationColor.h"
