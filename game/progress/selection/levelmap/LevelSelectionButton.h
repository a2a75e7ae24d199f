#pragma once
// A level button of the level-selection scene that can be locked.
#include "engine/Runtime.h"

namespace game {

class LevelSelectionButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> Lock;  // the lock overlay
    engine::Ref<engine::Text> t;

    void LockButton();
    void UnlockButton();

    const engine::OperationTable* Operations() const override;

private:
    void SetInteractable(bool value);
};

}  // namespace game
