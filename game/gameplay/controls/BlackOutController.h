#pragma once
// Animation hook of the fade overlay: its animation calls HideBO at the key frame where the
// overlay is fully clear.
#include "engine/Runtime.h"

namespace game {

class BlackOutController : public engine::Component {
public:
    void HideBO();
    const engine::OperationTable* Operations() const override;
};

}  // namespace game
