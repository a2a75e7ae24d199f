#include "game/ui/animation/kinds/Animation.h"
