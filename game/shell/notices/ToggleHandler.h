#pragma once
// Shows one of two objects by the value of the toggle on its own object.
#include "engine/Runtime.h"

namespace game {

class ToggleHandler : public engine::Component {
public:
    engine::Ref<engine::GameObject> onGameObject;
    engine::Ref<engine::GameObject> offGameObject;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Apply();
    engine::Ref<engine::Toggle> valueToggle;
    int listener_ = 0;
};

}  // namespace game
