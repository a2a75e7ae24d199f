#pragma once
// The wallet: coins and diamonds kept in the preference store. Every change goes through here
// and raises OnBalanceChanged, so each coin label follows the balance instead of reading the key
// once at start.
#include <string>

#include "engine/Event.h"

namespace game {

class CoinsManager {
public:
    // The process-wide wallet of the current runtime, made on first use.
    static CoinsManager& Instance();

    std::string GetCoinsSaveKey() const;
    std::string GetDiamondsSaveKey() const;
    int GetCoins() const;
    int GetDiamonds() const;
    bool CanPurchase(int price) const;
    // The price is truncated toward zero (99.9 costs 99); a NaN price never passes.
    bool CanPurchase(float price) const;
    void ResetCoins();
    // A negative amount subtracts. Sums saturate at the int limits instead of wrapping.
    void AddCoins(int coins);
    void AddDiamonds(int diamonds);
    bool TryPurchase(int price);

    // Takes `price` when the balance covers it; false, and nothing changes, otherwise (also for a
    // negative price). The purchase path's spend; TryPurchase keeps its own log line and reading.
    bool SpendCoins(int price);
    bool TrySpendDiamonds(int price);
    engine::Event<>& OnBalanceChanged() { return changed_; }

private:
    void Store(std::string_view key, int value);
    engine::Event<> changed_;
};

}  // namespace game
