#pragma once
// A loading scene without a progress display: loads the stored scene at once.
#include "engine/Runtime.h"

namespace game {

class KELDInGameLoading : public engine::Component {
public:
    void Start() override;
};

}  // namespace game
