#include "game/ui/animation/kinds/AnimationRotate.h"
