#pragma once
// The four theme colours, and which pair a themed control takes.
#include <cstdint>

#include "engine/Math.h"

namespace game {

enum class ContentType : int32_t { Main = 0, Secondary = 1 };

struct UI_ColorBlock {
    engine::Color MainColor{0, 0, 0, 0};
    engine::Color SecondaryColor{0, 0, 0, 0};
    engine::Color TextColor{0, 0, 0, 0};
    engine::Color SecondaryTextColor{0, 0, 0, 0};
    bool operator==(const UI_ColorBlock&) const = default;
};

}  // namespace game
