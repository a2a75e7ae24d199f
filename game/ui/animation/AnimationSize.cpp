#include "game/ui/animation/AnimationSize.h"
