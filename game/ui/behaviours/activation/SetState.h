#pragma once
// Sets an animator's bool parameter after a delay, and back to the opposite after `Duration`
// (never, when `Duration` is negative).
#include <string>

#include "engine/Runtime.h"

namespace game {

class SetState : public engine::Component {
public:
    engine::Ref<engine::Animator> Anim;
    float Duration = 3;
    std::string boolStateName = "LookLeft";
    bool value = true;
    float Delay = 0;

    void Start() override;
    void Perform();
    void TurnOff();
    const engine::OperationTable* Operations() const override;
};

}  // namespace game
