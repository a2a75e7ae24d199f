#pragma once
// A chain of checkpoints switched on one after the other, with a counter of checkpoints passed
// out of the total.
#include <vector>

#include "engine/Runtime.h"

namespace game {

class ObjectsHander : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> Objects;  // checkpoints, in order
    engine::Ref<engine::GameObject> ObjectTimer;
    engine::Ref<engine::GameObject> ObjectTarget;
    int currentTargetCount = 0;
    int maxTargetCount = 0;
    engine::Ref<engine::Text> TargetText;

    void Start() override;
    // Called by the checkpoints.
    void UpdateTargetCount();
    // Delayed step: shows the counter once the mission has settled.
    void StartTargetCounter();

    const engine::OperationTable* Operations() const override;

private:
    void ShowCount();
};

}  // namespace game
