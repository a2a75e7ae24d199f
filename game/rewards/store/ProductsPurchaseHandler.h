#pragma once
// A store screen: cells for the listed catalogue items, with their purchase buttons.
#include <memory>
#include <vector>

#include "engine/Runtime.h"
#include "game/rewards/store/ProductInfo.h"

namespace game {

class ProductUI;

struct ProductDisplay {
    int ProductId = 0;
    std::shared_ptr<engine::Sprite> Icon;
};

class ProductsPurchaseHandler : public engine::Component {
public:
    std::vector<ProductDisplay> Products;
    engine::Ref<engine::GameObject> ProducUIParent;
    engine::Template ProductUICell;
    std::vector<engine::Ref<ProductUI>> productInstances;

    void Awake() override;
    void PurchaseProductWithCoinsWithProductId(int id);
    void PurchaseProductWithDiamondsWithProductId(int id);
    // The catalogue item of list entry `index`; nullptr outside the list or the catalogue.
    ProductInfo* GetProductInfoWithProductID(int index);
    const engine::OperationTable* Operations() const override;

private:
    std::vector<ProductInfo>* ProductsGPSettings = nullptr;
};

}  // namespace game
