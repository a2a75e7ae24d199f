#include "game/progress/store/CoinsManager.h"

#include <cmath>
#include <limits>

#include "engine/Runtime.h"
#include "game/progress/store/PrefKeys.h"

namespace game {

CoinsManager& CoinsManager::Instance() {
    return engine::RT().State<CoinsManager>();
}

std::string CoinsManager::GetCoinsSaveKey() const {
    return std::string(PrefKeys::TotalCoins);
}
std::string CoinsManager::GetDiamondsSaveKey() const {
    return std::string(PrefKeys::TotalDiamonds);
}

int CoinsManager::GetCoins() const {
    return engine::RT().prefs().GetInt(PrefKeys::TotalCoins);
}
int CoinsManager::GetDiamonds() const {
    return engine::RT().prefs().GetInt(PrefKeys::TotalDiamonds);
}

bool CoinsManager::CanPurchase(int price) const {
    return GetCoins() >= price;
}

bool CoinsManager::CanPurchase(float price) const {
    // Compared in double after truncation: every int and every truncated float is exact there,
    // so no float-to-int conversion can overflow. NaN compares false.
    return static_cast<double>(GetCoins()) >= std::trunc(static_cast<double>(price));
}

void CoinsManager::Store(std::string_view key, int value) {
    auto& prefs = engine::RT().prefs();
    const bool changed = prefs.GetInt(key) != value;
    prefs.SetInt(key, value);
    if (changed) changed_.Invoke();
}

void CoinsManager::ResetCoins() {
    Store(PrefKeys::TotalCoins, 0);
}

void CoinsManager::AddCoins(int coins) {
    Store(PrefKeys::TotalCoins, engine::mathf::SaturatingAdd(GetCoins(), coins));
}

void CoinsManager::AddDiamonds(int diamonds) {
    engine::LogDebug("Add Diamonds " + std::to_string(diamonds));
    Store(PrefKeys::TotalDiamonds, engine::mathf::SaturatingAdd(GetDiamonds(), diamonds));
}

bool CoinsManager::SpendCoins(int price) {
    const int coins = GetCoins();
    if (price < 0 || coins < price) return false;
    Store(PrefKeys::TotalCoins, coins - price);
    return true;
}

bool CoinsManager::TrySpendDiamonds(int price) {
    const int diamonds = GetDiamonds();
    if (price < 0 || diamonds < price) return false;
    Store(PrefKeys::TotalDiamonds, diamonds - price);
    return true;
}

bool CoinsManager::TryPurchase(int price) {
    engine::LogDebug(" coins  " + std::to_string(GetCoins()) + "price" + std::to_string(price));
    if (GetCoins() < price) return false;
    // Negating INT_MIN overflows; a price that low can only be a caller's fault, and paying
    // out the most the wallet holds is the nearest sound reading of it.
    AddCoins(price == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -price);
    return true;
}

}  // namespace game
