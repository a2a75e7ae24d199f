#pragma once
// The level-selection scene: shows the level buttons of the chosen style, unlocked up to the
// stored count, and starts the chosen level through the loading scene.
#include <vector>

#include "engine/Runtime.h"

namespace game {

class SelectionSceneButtons : public engine::Component {
public:
    int sLevelNo = 0;
    int TotalLevels = 10;
    engine::Ref<engine::GameObject> LevelButtonsParent;
    std::vector<engine::Ref<engine::GameObject>> LevelButtons;
    int UnlockedLevelsCount = 0;
    std::vector<engine::Ref<engine::GameObject>> LevelButtonStyleParents;  // one per style
    int SelectedLevelButtonStyle = 0;
    bool NotUsed = false;

    void Start() override;

    void StoreButtonPressed();
    void ProductsPurchaseButtonPressed();
    void BackButtonPress();
    void NextButtonPressed();
    void LevelDidSelected(int n);

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
