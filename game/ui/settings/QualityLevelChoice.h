#pragma once
// What the two quality components share: "QualityLevel" is stored and the engine's level set
// with its expensive changes. A level of -1 (nothing chosen) is neither stored nor applied, and
// a stored level outside the choices falls back to 1.
#include "engine/Runtime.h"

namespace game::qualitylevel {

inline constexpr const char* kKey = "QualityLevel";
inline constexpr int kDefault = 1;

// The stored level, storing 1 first when there is none; `choices` bounds what counts as a
// level, and anything outside gives 1.
int Initial(engine::Runtime& rt, int choices);
void Apply(engine::Runtime& rt, int level);

}  // namespace game::qualitylevel
