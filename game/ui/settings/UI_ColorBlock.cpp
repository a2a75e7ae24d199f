#include "game/ui/settings/UI_ColorBlock.h"
