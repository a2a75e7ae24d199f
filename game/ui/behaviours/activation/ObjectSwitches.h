#pragma once
// Activation helpers of the small behaviours: unset entries are skipped, and nothing is
// switched while the process tears down.
#include <vector>

#include "engine/Runtime.h"

namespace game::switches {

void SetAll(engine::Runtime& rt, const std::vector<engine::Ref<engine::GameObject>>& objects,
            bool active);

}  // namespace game::switches
