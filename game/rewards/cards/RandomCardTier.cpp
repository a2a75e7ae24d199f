#include "game/rewards/cards/RandomCardTier.h"

#include "engine/Runtime.h"
#include "game/progress/store/CoinsManager.h"
#include "game/shell/KELDGameplaySettings.h"

namespace game {

namespace {

int Draw(const std::vector<int>& list) {
    return list[static_cast<size_t>(engine::RT().random().Range(0, static_cast<int>(list.size())))];
}

ProductInfo* Product(std::vector<ProductInfo>& products, int id) {
    if (id < 0 || id >= static_cast<int>(products.size())) return nullptr;
    return &products[static_cast<size_t>(id)];
}

}  // namespace

std::string RandomCardTier::GiveRandomGift() const {
    // A kind with an empty list has nothing to give: it counts as disabled, or the draw below
    // would pick it for ever.
    const bool coins = GiveCoins && !Coins.empty();
    const bool diamonds = GiveDiamonds && !Diamonds.empty();
    const bool product = GiveProduct && !ProductIds.empty();
    if (!GiveProduct && !GiveCoins && !GiveDiamonds) return "No Gift";
    auto& products = KELDGameplaySettings::getProducts();
    auto canGive = [&](int id) {
        ProductInfo* p = Product(products, id);
        return p && (p->Consumeable || p->PurchasedCount == 0);
    };
    bool anyProduct = false;
    for (int id : ProductIds) anyProduct = anyProduct || canGive(id);
    if (!coins && !diamonds && !(product && anyProduct)) return "No Gift Left";

    std::string text;
    for (;;) {
        const int kind = engine::RT().random().Range(0, 3);
        if (kind == 1 && coins) {
            const int a = Draw(Coins);
            CoinsManager::Instance().AddCoins(a);
            text = "Congratulations You Have Recieved " + std::to_string(a) + " Coins";
            break;
        }
        if (kind == 2 && diamonds) {
            const int a = Draw(Diamonds);
            CoinsManager::Instance().AddDiamonds(a);
            text = "Congratulations You Have Recieved " + std::to_string(a) + " Diamonds";
            break;
        }
        if (kind == 0 && product) {
            ProductInfo* p = Product(products, Draw(ProductIds));
            if (!p) continue;  // outside the catalogue: never given, draw again
            if (p->CanPurchase()) {
                p->UpdatePurchase();
                text = "Congratulations You Have Recieved " + p->ProductName;
                break;
            }
            // Owned already; the loop ends because something payable was seen above.
        }
    }
    engine::LogDebug(text);
    return text;
}

}  // namespace game
