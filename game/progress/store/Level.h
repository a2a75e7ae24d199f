#pragma once
// One entry of a level list file, written and read by level tools.
#include <cstdint>

#include "engine/Math.h"

namespace game {

struct Level {
    engine::Vec3 StartPosition;
    int32_t DifficultyFactor = 0;
};

}  // namespace game
