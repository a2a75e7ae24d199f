#pragma once
// Chooses the engine's quality level with a group of toggles, one per level in order.
#include <vector>

#include "engine/Runtime.h"

namespace game {

class QualitySettingsToggleGroup : public engine::Component {
public:
    std::vector<engine::Ref<engine::Toggle>> AllToggles;  // index = quality level
    engine::Ref<engine::ToggleGroup> toggleGroup;         // keeps them exclusive; not read

    void Start() override;
    void SetInitialValue();
    // The first toggle that is on; -1 when none is.
    int GetSelectedToggleIndex() const;
    void SetValue();
    void ResetToDefault();
    const engine::OperationTable* Operations() const override;
};

}  // namespace game
