#pragma once
// Activates `Objects` after `Delay` scaled seconds, deactivating itself after each one when
// `disableSelf` (so with no set entry it stays active).
#include <vector>

#include "engine/Runtime.h"

namespace game {

class EnableAfterDelay : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> Objects;
    bool disableSelf = false;
    float Delay = 0;

    void Start() override;
    void Enable();
    const engine::OperationTable* Operations() const override;
};

}  // namespace game
