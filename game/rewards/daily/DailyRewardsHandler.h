#pragma once
// The main menu's side of the daily rewards: works out what is claimable and opens the
// dialogue by itself once per run when a reward is due.
#include "engine/Runtime.h"

namespace game {

class DailyRewardsHandler : public engine::Component {
public:
    engine::Template DailyRewardDialoguePrefab;

    // Recomputes what is claimable into the store; true when the dialogue should open. Needs
    // no handler in the scene.
    static bool RefreshDailyRewards();

    bool ForceRefreshDailyRewardScreen();
    void ShowDailyRewardScreen();
    void ShowDailyRewardScreenButtonPressed();
    void Start() override;
    engine::GameObject* dialogue() const { return DailyRewardDialogueInstance.get(); }
    const engine::OperationTable* Operations() const override;

private:
    engine::Ref<engine::GameObject> DailyRewardDialogueInstance;
    int NextDailyRewardToShowIndex = -1;
    float HoursToCheckBeforeNextReward = 24;
};

}  // namespace game
