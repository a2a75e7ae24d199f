#pragma once
// When disabled, activates (not deactivates) every object of `ToDisable`.
#include <vector>

#include "engine/Runtime.h"

namespace game {

class DisableOnDisable : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> ToDisable;
    void OnDisable() override;
};

}  // namespace game
