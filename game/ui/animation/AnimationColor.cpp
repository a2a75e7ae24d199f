#include "game/ui/animation/AnimationColor.h"
