#include "game/ui/animation/AnimationLook.h"
