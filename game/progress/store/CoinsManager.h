#pragma once
// The wallet: coins and diamonds kept in the preference store. It holds no state of its own, so
// every screen that reads the keys directly sees the same balances.
#include <string>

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
};

// Adds two balances, saturating at the int limits.
int SaturatingAdd(int a, int b);

}  // namespace game
