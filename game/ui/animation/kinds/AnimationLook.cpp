#include "game/ui/animation/kinds/AnimationLook.h"
