#pragma once
// When enabled, activates every object of `ToEnable`.
#include <vector>

#include "engine/Runtime.h"

namespace game {

class EnableOnEnable : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> ToEnable;
    void OnEnable() override;
};

}  // namespace game
