/*
 * Keeps a catalogue item's owned count in step with the preference store.
 */
#include "game/rewards/ProductInfo.h"

#include "engine/Runtime.h"
#include "game/progress/store/PrefKeys.h"

namespace game {

std::string ProductInfo::SaveKey() const {
    return PrefKeys::Product(ProductId);
}

void ProductInfo::RefreshPurchasedCount() {
    auto& prefs = engine::RT().prefs();
    const std::string key = SaveKey();
    const bool freeWithCoins = PurchaseWithCoins && PriceInCoins == 0;
    const bool freeWithDiamonds = PurchaseWithDiamonds && PriceInDiamonds == 0;
    // A non-consumable priced 0 in a currency it sells for is stored as owned before the read
    // below, so its count comes back as 1.
    if (!Consumeable && (freeWithCoins || freeWithDiamonds)) prefs.SetInt(key, 1);
    PurchasedCount = prefs.GetInt(key, 0);
}

}  // namespace game
