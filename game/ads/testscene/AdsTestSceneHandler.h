#pragma once
// The ad test scene's way back to the main menu.
#include "engine/Runtime.h"

namespace game {

class AdsTestSceneHandler : public engine::Component {
public:
    void BackButtonPressed();
    const engine::OperationTable* Operations() const override;
};

}  // namespace game
