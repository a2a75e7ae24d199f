#include "game/ui/animation/kinds/AnimationSize.h"
