#include "game/ui/animation/kinds/AnimationScale.h"
