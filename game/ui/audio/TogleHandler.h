#pragma once
// Shows one object while its toggle is on and another while it is off, every frame.
#include "engine/Runtime.h"

namespace game {

class TogleHandler : public engine::Component {
public:
    engine::Ref<engine::GameObject> OnOn;
    engine::Ref<engine::GameObject> OnOff;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Toggle> Tog;
};

}  // namespace game
