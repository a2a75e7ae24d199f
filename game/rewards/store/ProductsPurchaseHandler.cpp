/*
 * Builds a store screen by creating a cell for each valid list entry, tying it to the shared
 * catalogue item and wiring its purchase buttons. A click carries the product id back to this
 * handler, which finds the item and lets it do the purchase and redraw its own cell. Cells and
 * list entries share their indexes, which ProductGroup depends on.
 */
#include "game/rewards/store/ProductsPurchaseHandler.h"

#include "game/rewards/store/ProductUI.h"
#include "game/shell/KELDGameplaySettings.h"

namespace game {

void ProductsPurchaseHandler::Awake() {
    ProductsGPSettings = &KELDGameplaySettings::getProducts();
    auto& catalogue = *ProductsGPSettings;
    engine::Ref<ProductsPurchaseHandler> self(this);
    for (const auto& e : Products) {
        if (e.ProductId < 0 || e.ProductId >= static_cast<int>(catalogue.size())) {
            engine::LogError("Store entry names product " + std::to_string(e.ProductId) +
                             " outside the catalogue; skipped");
            // An empty place keeps productInstances aligned with Products, so entry 2 still has
            // its cell at index 2 after entry 1 was skipped.
            productInstances.emplace_back();
            continue;
        }
        ProductUI* cell = nullptr;
        if (ProductUICell) {
            auto* parent = ProducUIParent.get();
            auto* o = runtime().Instantiate(ProductUICell, parent ? &parent->transform() : nullptr);
            if (o) cell = o->GetComponent<ProductUI>();
        }
        ProductInfo& item = catalogue[static_cast<size_t>(e.ProductId)];
        // The item refers to one cell at a time, so the screen built last receives its redraws.
        // Without a template this clears the reference.
        item.Product = cell;
        // Loads the count first, because RefreshUI draws from it.
        item.RefreshPurchasedCount();
        item.RefreshUI();
        if (cell) {
            // The listeners copy the id and hold a Ref, so they depend neither on the loop's
            // references nor on this handler still being alive.
            const int id = item.ProductId;
            if (auto* b = cell->CoinPurchaseButton.get())
                b->onClick.AddListener([self, id] {
                    if (auto* h = self.get()) h->PurchaseProductWithCoinsWithProductId(id);
                });
            if (auto* b = cell->DiamondPurchaseButton.get())
                b->onClick.AddListener([self, id] {
                    if (auto* h = self.get()) h->PurchaseProductWithDiamondsWithProductId(id);
                });
            if (auto* img = cell->Icon.get()) img->sprite = e.Icon;
        }
        productInstances.emplace_back(cell);
    }
}

// An unknown id matches nothing. The result is ignored because the item reports a shortage and
// redraws itself.
void ProductsPurchaseHandler::PurchaseProductWithCoinsWithProductId(int id) {
    for (auto& p : KELDGameplaySettings::getProducts())
        if (p.ProductId == id) p.TryPurchaseWithCoins();
}

void ProductsPurchaseHandler::PurchaseProductWithDiamondsWithProductId(int id) {
    for (auto& p : KELDGameplaySettings::getProducts())
        if (p.ProductId == id) p.TryPurchaseWithDiamonds();
}

// Takes a position in Products, not a product id. If the list holds ids 7 and 2, index 1 returns
// catalogue item 2.
ProductInfo* ProductsPurchaseHandler::GetProductInfoWithProductID(int index) {
    if (index < 0 || index >= static_cast<int>(Products.size())) return nullptr;
    auto& catalogue = KELDGameplaySettings::getProducts();
    const int id = Products[static_cast<size_t>(index)].ProductId;
    if (id < 0 || id >= static_cast<int>(catalogue.size())) return nullptr;
    return &catalogue[static_cast<size_t>(id)];
}

const engine::OperationTable* ProductsPurchaseHandler::Operations() const {
    static const auto table =
        engine::OperationTable()
            .Add("PurchaseProductWithCoinsWithProductId",
                 &ProductsPurchaseHandler::PurchaseProductWithCoinsWithProductId)
            .Add("PurchaseProductWithDiamondsWithProductId",
                 &ProductsPurchaseHandler::PurchaseProductWithDiamondsWithProductId);
    return &table;
}

}  // namespace game
