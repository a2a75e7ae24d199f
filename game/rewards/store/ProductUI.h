#pragma once
// One cell of a store screen.
#include "engine/Runtime.h"

namespace game {

class ProductUI : public engine::Component {
public:
    engine::Ref<engine::Text> PriceInCoins, PriceInDiamonds, Name, ConsumablePurchasedCount,
        Ammount, DebugStat;
    engine::Ref<engine::GameObject> NonConsumableLockedImage;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::GameObject> NonConsumablePurchasedImage;
    engine::Ref<engine::GameObject> Selected;
    engine::Ref<engine::Button> CoinPurchaseButton, DiamondPurchaseButton, SelectButton;
    // What the player reads of the item's kind; DebugStat keeps the data's own wording, hidden.
    engine::Ref<engine::Text> KindText;
};

}  // namespace game
