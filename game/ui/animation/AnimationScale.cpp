#include "game/ui/animation/AnimationScale.h"
