/*
 * Keeps one selected product id in the preferences and shows a marker on the matching cell. It
 * works on the cells and product list of the purchase handler on the same object, paired by index,
 * so the handler must have built its cells before Start runs here.
 */
#include "game/rewards/store/ProductGroup.h"

#include <algorithm>

#include "game/rewards/ItemsInUse.h"
#include "game/rewards/store/ProductUI.h"
#include "game/rewards/store/ProductsPurchaseHandler.h"

namespace game {

void ProductGroup::Start() {
    productsPurchaseHandler = gameObject().GetComponent<ProductsPurchaseHandler>();
    auto* handler = productsPurchaseHandler.get();
    if (!handler) {
        engine::LogError("ProductGroup has no store screen beside it");
        return;
    }
    // The listeners hold a Ref and test it on each click, so a button that outlives the group does
    // nothing.
    engine::Ref<ProductGroup> self(this);
    const size_t n = std::min(handler->productInstances.size(), handler->Products.size());
    for (size_t i = 0; i < n; ++i) {
        auto* cell = handler->productInstances[i].get();
        if (!cell || !cell->SelectButton) continue;
        const int id = handler->Products[i].ProductId;
        cell->SelectButton->onClick.AddListener([self, id] {
            if (auto* g = self.get()) g->SelectProductWithProductId(id);
        });
    }
    auto& prefs = runtime().prefs();
    // HasKey tells a saved id of 0 from no saved choice. The default is stored too when it is
    // used.
    SelectProductWithProductId(prefs.HasKey(GroupSaveKey) ? prefs.GetInt(GroupSaveKey)
                                                          : DefaultSelectID);
}

void ProductGroup::SelectProductWithProductId(int id) {
    engine::LogDebug(" Select Product With ID " + std::to_string(id));
    // Saved before Changed is called, and even without a handler. An id that is not in the list
    // turns every marker off.
    runtime().prefs().SetInt(GroupSaveKey, id);
    ItemsInUse::Instance().Changed();
    auto* handler = productsPurchaseHandler.get();
    if (!handler) return;
    const size_t n = std::min(handler->productInstances.size(), handler->Products.size());
    for (size_t i = 0; i < n; ++i) {
        auto* cell = handler->productInstances[i].get();
        if (!cell) continue;
        if (auto* marker = cell->Selected.get())
            marker->SetActive(handler->Products[i].ProductId == id);
    }
}

const engine::OperationTable* ProductGroup::Operations() const {
    static const auto table = engine::OperationTable().Add(
        "SelectProductWithProductId", &ProductGroup::SelectProductWithProductId);
    return &table;
}

}  // namespace game
