#pragma once
// The complete screen's line on the run's time: "New best" when the mission just beat the
// level's best time (or set its first), otherwise the time beside the best to beat.
#include "engine/Runtime.h"

namespace game {

class NewBestBadge : public engine::Component {
public:
    engine::Ref<engine::Text> label;  // the badge's own Text when unset

    void OnEnable() override;
};

}  // namespace game
