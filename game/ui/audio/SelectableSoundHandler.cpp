#include "game/ui/audio/SelectableSoundHandler.h"
