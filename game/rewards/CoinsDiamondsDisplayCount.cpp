/*
 * Copies the coin and diamond totals from CoinsManager into two optional text labels. updateType
 * selects the trigger: Start, OnEnable or the wallet's balance event. In the event mode OnEnable
 * subscribes and OnDisable unsubscribes, with listener_ carrying the subscription between them.
 */
#include "game/rewards/CoinsDiamondsDisplayCount.h"

#include "game/progress/store/CoinsManager.h"

namespace game {

void CoinsDiamondsDisplayCount::Refresh() {
    auto& wallet = CoinsManager::Instance();
    if (auto* t = CoinsCountDisplay.get()) t->text = std::to_string(wallet.GetCoins());
    if (auto* t = DiamondsCountDisplay.get()) t->text = std::to_string(wallet.GetDiamonds());
}

void CoinsDiamondsDisplayCount::Start() {
    if (updateType == UpdateType::Start || updateType == UpdateType::Update) Refresh();
}

void CoinsDiamondsDisplayCount::OnEnable() {
    if (updateType == UpdateType::OnEnable) Refresh();
    // A listener already held is kept, so enabling twice cannot register two.
    if (updateType != UpdateType::Update || listener_) return;
    // Shown again after a while hidden: whatever changed meanwhile shows at once.
    Refresh();
    // Captures a Ref rather than the bare pointer, so the callback can test whether the display is
    // still there.
    engine::Ref<CoinsDiamondsDisplayCount> self(this);
    listener_ = CoinsManager::Instance().OnBalanceChanged().AddListener([self] {
        if (auto* d = self.get()) d->Refresh();
    });
}

void CoinsDiamondsDisplayCount::OnDisable() {
    if (!listener_) return;
    CoinsManager::Instance().OnBalanceChanged().RemoveListener(listener_);
    // 0 means not subscribed, and resetting it lets the next OnEnable subscribe again.
    listener_ = 0;
}

}  // namespace game
