#include "game/ui/animation/AnimationFade.h"
