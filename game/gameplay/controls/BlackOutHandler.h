#pragma once
// Animation hooks of the fade overlay that also brings up the objective: while the objective is
// shown the game runs at a tenth of its speed.
#include "engine/Runtime.h"

namespace game {

class BlackOutHandler : public engine::Component {
public:
    engine::Ref<engine::GameObject> Objective;  // optional
    engine::Ref<engine::GameObject> Image;      // optional

    void HideBO();
    void ShowO();
    void HideO();
    void ShowBOImge();

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
