#include "game/ui/animation/kinds/AnimationMove.h"
