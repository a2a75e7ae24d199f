/*
 * Resolves a selection group's stored or default choice to an item id, provided the item is owned.
 */
#include "game/rewards/ItemsInUse.h"

#include "engine/Runtime.h"
#include "game/shell/KELDGameplaySettings.h"

namespace game {

ItemsInUse& ItemsInUse::Instance() {
    return engine::RT().State<ItemsInUse>();
}

int ItemsInUse::InUse(const char* groupKey, int defaultId) const {
    auto& prefs = engine::RT().prefs();
    const int id = prefs.HasKey(groupKey) ? prefs.GetInt(groupKey) : defaultId;
    // Matches on ProductId, not list position; an id with no match ends at -1.
    for (const auto& p : KELDGameplaySettings::getProducts())
        if (p.ProductId == id) return p.PurchasedCount > 0 ? id : -1;
    return -1;
}

}  // namespace game
