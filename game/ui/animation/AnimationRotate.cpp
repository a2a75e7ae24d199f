#include "game/ui/animation/AnimationRotate.h"
