/*
 * Keeps the mission coin balance in the preference store alone, with no copy in memory. Earn and
 * Spend each read it, work out the new total and hand it to Store, which writes it and tells the
 * listeners.
 */
#include "game/progress/store/MissionCoins.h"

#include "engine/Runtime.h"
#include "game/progress/store/PrefKeys.h"

namespace game {

MissionCoins& MissionCoins::Instance() {
    return engine::RT().State<MissionCoins>();
}

int MissionCoins::Get() const {
    return engine::RT().prefs().GetInt(PrefKeys::BusTotalCoins, 0);
}

void MissionCoins::Earn(int coins) {
    Store(engine::mathf::SaturatingAdd(Get(), coins));
}

bool MissionCoins::Spend(int price) {
    const int balance = Get();
    if (price < 0 || balance < price) return false;
    Store(balance - price);  // cannot overflow: 0 <= price <= balance
    return true;
}

void MissionCoins::Store(int balance) {
    auto& prefs = engine::RT().prefs();
    // Compared before the write, because the old balance is gone afterwards. Earning 0 coins
    // writes the same number and wakes no listener.
    const bool changed = prefs.GetInt(PrefKeys::BusTotalCoins, 0) != balance;
    prefs.SetInt(PrefKeys::BusTotalCoins, balance);
    if (changed) changed_.Invoke();
}

}  // namespace game
