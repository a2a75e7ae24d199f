#pragma once
// The complete screen's "Watch replay": shown once the mission's replay is kept, and asks the
// app to play it (the app watches it in a runtime of its own, then comes back here).
#include "engine/Runtime.h"

namespace game {

class WatchReplayButton : public engine::Component {
public:
    void OnEnable() override;
    void WatchReplay();
    const engine::OperationTable* Operations() const override;
};

}  // namespace game
