// The rewards' shipped data checked against each other: the catalogue of the gameplay settings,
// the card gift's tiers, the daily rewards and the store screens. A tier or a day that names an
// item the catalogue lacks pays nothing, and a cell without its picture shows an empty square;
// neither shows up in a test that brings its own small catalogue.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/scenes/store/StoreContent.h"
#include "engine/Runtime.h"
#include "game/rewards/daily/DailyRewardDialogueHandler.h"
#include "game/rewards/store/ProductsPurchaseHandler.h"
#include "game/shell/KELDGameplaySettings.h"
#include "tests/content/GamePlayFixture.h"

namespace {

using game::KELDGameplaySettings;

// The flag is tested together with the price, because a price of 0 can also belong to a currency
// the item is not sold for. An item sold for 500 coins with PriceInDiamonds at 0 is not free
// unless PurchaseWithDiamonds is set. Consumables never count.
bool IsFree(const game::ProductInfo& p) {
    return !p.Consumeable && ((p.PurchaseWithCoins && p.PriceInCoins == 0) ||
                              (p.PurchaseWithDiamonds && p.PriceInDiamonds == 0));
}

// Four free items: the Air Horn, and the factory paint, steel wheels and standard horn the
// garage store's "Use" goes back to.
TEST(RewardsData, TheCatalogueSellsForCoinsAndDiamondsWithTheFactoryLooksFree) {
    engine::Runtime rt(contenttest::ShippedAssets());
    const auto& products = KELDGameplaySettings::getProducts();
    ASSERT_EQ(products.size(), 8u);
    int free = 0, consumables = 0, forCoins = 0, forDiamonds = 0;
    for (size_t i = 0; i < products.size(); ++i) {
        const auto& p = products[i];
        SCOPED_TRACE(p.ProductName);
        EXPECT_EQ(p.ProductId, static_cast<int>(i));
        EXPECT_FALSE(p.ProductName.empty());
        EXPECT_GE(p.AmmountToAddWhenPurchased, 1);
        EXPECT_TRUE(p.PurchaseWithCoins || p.PurchaseWithDiamonds);
        EXPECT_GE(p.PriceInCoins, 0);
        EXPECT_GE(p.PriceInDiamonds, 0);
        free += IsFree(p);
        consumables += p.Consumeable;
        forCoins += p.PurchaseWithCoins && p.PriceInCoins > 0;
        forDiamonds += p.PurchaseWithDiamonds && p.PriceInDiamonds > 0;
    }
    EXPECT_EQ(free, 4);
    EXPECT_GT(consumables, 0);
    EXPECT_LT(consumables, static_cast<int>(products.size()));
    EXPECT_GT(forCoins, 0);
    EXPECT_GT(forDiamonds, 0);
    // The free items are the player's as soon as the catalogue is read.
    for (const char* key : {"Product4", "Product5", "Product6", "Product7"})
        EXPECT_EQ(rt.prefs().GetInt(key), 1) << key;
}

TEST(RewardsData, CardTiersGiveCatalogueItemsAndAlwaysSomethingEvenWithEverythingOwned) {
    engine::Runtime rt(contenttest::ShippedAssets());
    auto& products = KELDGameplaySettings::getProducts();
    const auto tiers = content::CardGiftTiers();
    ASSERT_EQ(tiers.size(), 3u);
    for (const auto& t : tiers) {
        SCOPED_TRACE("tier " + std::to_string(t.TierId));
        // An enabled kind has something to give; a disabled one lists nothing.
        EXPECT_TRUE(t.GiveCoins && !t.Coins.empty());
        // Equality fails in both directions: for an enabled kind with an empty list, and for a
        // disabled kind with entries left in it.
        EXPECT_EQ(t.GiveDiamonds, !t.Diamonds.empty());
        EXPECT_EQ(t.GiveProduct, !t.ProductIds.empty());
        for (int id : t.ProductIds) {
            EXPECT_GE(id, 0);
            EXPECT_LT(id, static_cast<int>(products.size()));
        }
    }
    // The first levels give coins only.
    EXPECT_FALSE(tiers[0].GiveDiamonds);
    EXPECT_FALSE(tiers[0].GiveProduct);
    EXPECT_TRUE(tiers[2].GiveProduct);

    // Every item that can be owned is owned: each tier still pays, and never an owned item again.
    for (auto& p : products)
        if (!p.Consumeable) rt.prefs().SetInt("Product" + std::to_string(p.ProductId), 1);
    // The loop above wrote the prefs directly, so the entries' counts are refreshed afterwards,
    // before the first gift is drawn.
    for (auto& p : products) p.RefreshPurchasedCount();
    for (const auto& t : tiers) {
        SCOPED_TRACE("tier " + std::to_string(t.TierId));
        const std::set<int> coins(t.Coins.begin(), t.Coins.end());
        // The gift is random, so a single draw could miss a bad outcome; 200 draws per tier make
        // that unlikely.
        for (int i = 0; i < 200; ++i) {
            const int coinsBefore = rt.prefs().GetInt("TotalCoins");
            const int diamondsBefore = rt.prefs().GetInt("TotalDiamonds");
            const std::string text = t.GiveRandomGift();
            ASSERT_EQ(text.rfind("Congratulations You Have Recieved ", 0), 0u) << text;
            const int gotCoins = rt.prefs().GetInt("TotalCoins") - coinsBefore;
            // A tier that gives coins alone can be checked to the amount: a total going from 300
            // to 400 needs 100 in the tier's list. In the other tiers the gift may be of another
            // kind, so the amount is left unchecked.
            if (!t.GiveDiamonds && !t.GiveProduct) {
                EXPECT_EQ(coins.count(gotCoins), 1u) << gotCoins;
                EXPECT_EQ(rt.prefs().GetInt("TotalDiamonds"), diamondsBefore);
            }
        }
        // The counts were set to 1 before the draws, so a repeated grant that raised one shows up
        // here. Consumables are skipped, as they may be given again.
        for (const auto& p : products) {
            if (p.Consumeable) continue;
            EXPECT_EQ(rt.prefs().GetInt("Product" + std::to_string(p.ProductId)), 1)
                << p.ProductName;
        }
    }
}

TEST(RewardsData, EveryDailyRewardAndStoreCellHasItsItemsPicture) {
    engine::Runtime rt(contenttest::ShippedAssets());
    const auto& products = KELDGameplaySettings::getProducts();
    auto* dialogue = rt.Instantiate(content::DailyRewardDialogueTemplate());
    ASSERT_NE(dialogue, nullptr);
    auto* days = dialogue->GetComponent<game::DailyRewardDialogueHandler>();
    ASSERT_NE(days, nullptr);
    ASSERT_EQ(days->Rewards.size(), 7u);
    int productDays = 0;
    for (const auto& d : days->Rewards) {
        ASSERT_NE(d.Icon, nullptr);
        switch (d.Reward) {
            case game::RewardType::Coins:
                EXPECT_EQ(d.Icon->name, "art_item_coins");
                break;
            case game::RewardType::Diamonds:
                EXPECT_EQ(d.Icon->name, "art_item_diamonds");
                break;
            case game::RewardType::Product:
                ++productDays;
                EXPECT_GE(d.ProductIdToGive, 0);
                EXPECT_LT(d.ProductIdToGive, static_cast<int>(products.size()));
                // The picture's name is built from the id, so a day that gives product 3 must
                // carry art_item_3.
                EXPECT_EQ(d.Icon->name, "art_item_" + std::to_string(d.ProductIdToGive));
                break;
        }
    }
    EXPECT_EQ(productDays, 1);

    for (const char* scene : {"Store", "ProductPurchase"}) {
        SCOPED_TRACE(scene);
        // A fresh runtime per scene means that the handler and icons found belong to this scene
        // and not to the one before.
        engine::Runtime store(contenttest::ShippedAssets());
        store.scenes().Register("Store", content::BuildStoreScene);
        store.scenes().Register("ProductPurchase", content::BuildProductPurchaseScene);
        store.scenes().LoadNow(scene);
        store.Step(1.0f / 60);
        auto* handler = store.FindObjectOfType<game::ProductsPurchaseHandler>();
        ASSERT_NE(handler, nullptr);
        ASSERT_FALSE(handler->Products.empty());
        for (size_t i = 0; i < handler->Products.size(); ++i) {
            auto* icon = store.FindAny("ProductIcon" + std::to_string(i));
            ASSERT_NE(icon, nullptr);
            auto* image = icon->GetComponent<engine::Image>();
            ASSERT_TRUE(image && image->sprite);
            // The icon object is numbered by the cell's place in the handler's list, but the
            // picture by the ProductId there, so the check also holds when a screen lists items in
            // another order.
            EXPECT_EQ(image->sprite->name,
                      "art_item_" + std::to_string(handler->Products[i].ProductId));
        }
    }
}

}  // namespace
