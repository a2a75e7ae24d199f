#pragma once
// When enabled, deactivates every object of `ToDisable`.
#include <vector>

#include "engine/Runtime.h"

namespace game {

class DisableOnEnable : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> ToDisable;
    void OnEnable() override;
};

}  // namespace game
