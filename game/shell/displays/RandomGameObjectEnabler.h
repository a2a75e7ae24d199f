#pragma once
// Loading-screen pictures chosen from a list, one at a time, at random.
#include <vector>

#include "engine/Runtime.h"
#include "game/shell/loading/ZRP_UIFade.h"

namespace game {

class RandomGameObjectEnabler : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> Objects;
    float DelayPerGameObject = 5;  // seconds of scaled time
    engine::Ref<ZRP_UIFade> Fade;
    std::vector<bool> Checked;
    bool FreeBit = false;
    int LastGameObjectIndex = -1;
    bool DontAnimateIfSingleObject = true;

    void Start() override;
    void ChangeObject();
    void ShowNextObject();

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
