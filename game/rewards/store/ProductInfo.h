#pragma once
// One item of the store catalogue. The gameplay settings asset holds the only copies for the
// whole process, so a count changed anywhere is seen everywhere.
#include <string>

#include "engine/Ref.h"

namespace game {

class ProductUI;

struct ProductInfo {
    int ProductId = 0;  // equal to its index in the catalogue
    std::string ProductName;
    bool Consumeable = false;
    int AmmountToAddWhenPurchased = 1;
    int PurchasedCount = 0;  // mirrors the preference store
    bool PurchaseWithCoins = false;
    bool PurchaseWithDiamonds = false;
    int PriceInCoins = 0;
    int PriceInDiamonds = 0;
    engine::Ref<ProductUI> Product;  // the cell showing the item right now, if any

    // "Product" followed by the id: where the purchased count is kept.
    std::string SaveKey() const;
    void Init();
    // Reloads the count; a free non-consumable is owned from the start.
    void RefreshPurchasedCount();
    // One purchase's amount more; the count is stored in the same frame as whatever paid.
    void UpdatePurchase();
    // A consumable used up in play: one fewer, stored and redrawn. False, and nothing changes,
    // when none is held.
    bool UseOne();
    bool CanPurchase() const;
    bool TryPurchaseWithCoins();
    bool TryPurchaseWithDiamonds();
    void RefreshUI();
};

}  // namespace game
