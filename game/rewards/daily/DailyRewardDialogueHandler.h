#pragma once
// The daily-reward dialogue: a row of day cells, the claim button or the countdown.
#include <vector>

#include "engine/Runtime.h"
#include "game/rewards/daily/DailyReward.h"
#include "game/rewards/store/ProductInfo.h"

namespace game {

class DailyRewardDialogueHandler : public engine::Component {
public:
    std::vector<DailyReward> Rewards;
    int CurrentDailyRewardToShowIndex = -100;
    float SecondsSinceLastLaunch = 0;
    float HoursToCheckBeforeNextReward = 24;
    float SecondsElapsed = 0;
    engine::Ref<engine::Text> TimeDisplay;
    // What the last claim gave, in the game's words (the reward's own text is a debug line).
    engine::Ref<engine::Text> ClaimResultText;
    engine::Ref<engine::GameObject> Claim;
    engine::Ref<engine::GameObject> NoClaim;
    engine::Ref<engine::GameObject> ClaimObjectGlow;
    engine::Template RewardCellPrefab, RewardCellPrefabLast;
    // The width of RewardCellPrefab's rectangle (a template has no rectangle until built).
    float RewardCellWidth = 100;
    engine::Ref<engine::GameObject> RewardCellsParent;
    bool AutoDisplayRewards = true;

    void OnEnable() override;
    void LateUpdate() override { UpdateTime(); }

    void RefreshClaim();
    void UpdateTime();
    void ClaimDailyReward();
    void CloseButtonPressed();
    void ScheduleDailyRewardNotification();
    const engine::OperationTable* Operations() const override;

private:
    void ScrollRow(int claimedDays);
    std::vector<ProductInfo>* Products = nullptr;
    bool cellsBuilt_ = false;
};

}  // namespace game
