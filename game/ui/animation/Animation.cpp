#include "game/ui/animation/Animation.h"
