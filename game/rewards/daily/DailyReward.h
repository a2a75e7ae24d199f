#pragma once
// One day of the daily-reward list: what it pays and the cell that shows it.
#include <memory>
#include <string>

#include "engine/Runtime.h"

namespace game {

struct ProductInfo;
class DailyRewardUI;

enum class RewardType : int { Product = 0, Coins = 1, Diamonds = 2 };

struct DailyReward {
    int ProductIdToGive = 0;
    int CoinsToGive = 0;
    int DiamondsToGive = 0;
    RewardType Reward = RewardType::Coins;
    std::shared_ptr<engine::Sprite> Icon;
    engine::Ref<DailyRewardUI> UI;

    void Init(const ProductInfo* info, int index, engine::GameObject* parent,
              const engine::Template& cellTemplate);
    // Pays the reward and returns the congratulation text ("" when nothing could be paid).
    std::string GiveReward() const;
};

}  // namespace game
