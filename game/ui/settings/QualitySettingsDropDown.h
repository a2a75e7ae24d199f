#pragma once
// Chooses the engine's quality level with a drop-down; the choice is stored and applied at once.
#include "engine/Runtime.h"

namespace game {

class QualitySettingsDropDown : public engine::Component {
public:
    void Start() override;
    void SetInitialValue();
    void SetValue();
    void ResetToDefault();
    engine::Dropdown* dropdown() const { return Quality.get(); }
    const engine::OperationTable* Operations() const override;

private:
    engine::Ref<engine::Dropdown> Quality;
};

}  // namespace game
