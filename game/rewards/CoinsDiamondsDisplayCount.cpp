#include "game/rewards/CoinsDiamondsDisplayCount.h"

#include "game/progress/store/CoinsManager.h"

namespace game {

void CoinsDiamondsDisplayCount::Refresh() {
    auto& wallet = CoinsManager::Instance();
    if (auto* t = CoinsCountDisplay.get()) t->text = std::to_string(wallet.GetCoins());
    if (auto* t = DiamondsCountDisplay.get()) t->text = std::to_string(wallet.GetDiamonds());
}

void CoinsDiamondsDisplayCount::Start() {
    if (updateType == UpdateType::Start) Refresh();
}

void CoinsDiamondsDisplayCount::Update() {
    if (updateType == UpdateType::Update) Refresh();
}

void CoinsDiamondsDisplayCount::OnEnable() {
    if (updateType == UpdateType::OnEnable) Refresh();
}

}  // namespace game
