#include "game/ui/animation/AnimationMove.h"
