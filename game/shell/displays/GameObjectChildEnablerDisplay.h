#pragma once
// Loading-screen pictures: the display's children, shown one at a time, in order or at random.
#include <vector>

#include "engine/Runtime.h"
#include "game/shell/loading/ZRP_UIFade.h"
#include "game/shell/displays/DisplayType.h"

namespace game {

class GameObjectChildEnablerDisplay : public engine::Component {
public:
    DisplayType displayType = DisplayType::Sequential;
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
