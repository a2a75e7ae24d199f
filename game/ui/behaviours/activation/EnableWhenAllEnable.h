#pragma once
// After every frame: once every set object of `ToCheck` is itself marked active, activates
// `ToEnable`, and can then destroy its own object.
#include <vector>

#include "engine/Runtime.h"

namespace game {

class EnableWhenAllEnable : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> ToCheck;
    std::vector<engine::Ref<engine::GameObject>> ToEnable;
    bool SelfDestructAfter = false;

    void LateUpdate() override;
};

}  // namespace game
