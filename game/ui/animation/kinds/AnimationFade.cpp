#include "game/ui/animation/kinds/AnimationFade.h"
