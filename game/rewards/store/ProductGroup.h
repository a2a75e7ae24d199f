#pragma once
// Lets the player mark one item of a store screen as selected, and remembers the choice.
#include <string>

#include "engine/Runtime.h"

namespace game {

class ProductsPurchaseHandler;

class ProductGroup : public engine::Component {
public:
    std::string GroupSaveKey;
    int DefaultSelectID = 0;

    void Start() override;
    void SelectProductWithProductId(int id);
    const engine::OperationTable* Operations() const override;

private:
    engine::Ref<ProductsPurchaseHandler> productsPurchaseHandler;
};

}  // namespace game
