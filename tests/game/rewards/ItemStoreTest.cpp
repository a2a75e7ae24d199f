// The item store: purchases with either currency, what a cell shows afterwards, the remembered
// selection, and the rating event a coin purchase reports.
#include <gtest/gtest.h>

#include <limits>

#include "game/rewards/store/ProductGroup.h"
#include "game/rewards/store/ProductUI.h"
#include "game/rewards/store/ProductsPurchaseHandler.h"
#include "game/rewards/rating/RatingSystem.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using game::ProductUI;

// The buttons are created without any action; the tests press them, so connecting them to a
// purchase or a selection is left to the store code being tested.
engine::GameObject* StoreCell(engine::Runtime& rt) {
    auto* cell = rt.CreateObject("Cell");
    auto* ui = cell->AddComponent<ProductUI>();
    auto child = [&](const char* name) { return rt.CreateObject(name, &cell->transform()); };
    auto text = [&](const char* name) { return child(name)->AddComponent<engine::Text>(); };
    ui->PriceInCoins = text("CoinPrice");
    ui->PriceInDiamonds = text("DiamondPrice");
    ui->Name = text("Name");
    ui->ConsumablePurchasedCount = text("Count");
    ui->Ammount = text("Amount");
    ui->DebugStat = text("Stat");
    ui->NonConsumableLockedImage = child("Locked");
    ui->NonConsumablePurchasedImage = child("Owned");
    ui->Selected = child("Selected");
    ui->CoinPurchaseButton = child("BuyCoins")->AddComponent<engine::Button>();
    ui->DiamondPurchaseButton = child("BuyDiamonds")->AddComponent<engine::Button>();
    ui->SelectButton = child("Select")->AddComponent<engine::Button>();
    return cell;
}

struct ItemStore : rewards_test::RewardsFixture {
    game::ProductsPurchaseHandler* store = nullptr;

    // The lists are filled inside the scope, before the store builds its cells. The cells exist
    // when this returns, so tests read them without running a frame.
    void OpenStore(std::vector<int> ids, const char* groupKey = nullptr, int defaultId = 0) {
        engine::Runtime::BuildScope scope(rt);
        auto* o = rt.CreateObject("Store");
        store = o->AddComponent<game::ProductsPurchaseHandler>();
        for (int id : ids) store->Products.push_back({id, nullptr});
        // The list is an object of its own and not a child of the store, so destroying the store
        // does not remove it.
        store->ProducUIParent = rt.CreateObject("List");
        store->ProductUICell = StoreCell;
        // Without a key the store has no group, and nothing is remembered between visits.
        if (groupKey) {
            auto* g = o->AddComponent<game::ProductGroup>();
            g->GroupSaveKey = groupKey;
            g->DefaultSelectID = defaultId;
        }
    }
    // The index is the position in the list given to OpenStore, not a product id. It throws beyond
    // the end and returns null for an entry that was skipped.
    ProductUI* CellAt(size_t i) { return store->productInstances.at(i).get(); }
    // A product id is its position in the catalogue. The result is a reference, so changes made
    // through it reach the item the store sells.
    game::ProductInfo& Item(int id) {
        return game::KELDGameplaySettings::Instance().Products.at(static_cast<size_t>(id));
    }
};

TEST_F(ItemStore, ANonConsumableIsBoughtOnce) {
    rt.prefs().SetInt("TotalCoins", 500);
    OpenStore({1});
    ProductUI* cell = CellAt(0);
    EXPECT_TRUE(cell->CoinPurchaseButton->gameObject().activeSelf());
    // This item has a coin price only, so the diamond button stays hidden.
    EXPECT_FALSE(cell->DiamondPurchaseButton->gameObject().activeSelf());
    EXPECT_EQ(cell->PriceInCoins->text, "300");

    EXPECT_TRUE(cell->CoinPurchaseButton->Press());
    // 500 less the price of 300.
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(rt.prefs().GetInt("Product1"), 1);
    EXPECT_TRUE(cell->NonConsumablePurchasedImage->activeSelf());
    EXPECT_FALSE(cell->CoinPurchaseButton->gameObject().activeSelf());
    EXPECT_FALSE(cell->PriceInCoins->gameObject().activeSelf());

    // The wallet is filled well above the price, so the refusal below can only come from the item
    // being owned already.
    rt.prefs().SetInt("TotalCoins", 1000);
    EXPECT_FALSE(Item(1).TryPurchaseWithCoins());
    EXPECT_TRUE(log->Contains("Out 3"));
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(ItemStore, AConsumableAddsItsAmountPerPurchaseAndShortWalletsBuyNothing) {
    rt.prefs().SetInt("TotalCoins", 200);  // exactly two nitro packs
    OpenStore({0});
    ProductUI* cell = CellAt(0);
    cell->CoinPurchaseButton->Press();
    cell->CoinPurchaseButton->Press();
    // Two purchases of 100 coins each add a pack of 5, which makes 10.
    EXPECT_EQ(rt.prefs().GetInt("Product0"), 10);
    EXPECT_EQ(cell->ConsumablePurchasedCount->text, "10");
    EXPECT_EQ(Coins(), 0);
    // Written by the second purchase, when the first had already taken 100 of the 200 coins.
    EXPECT_TRUE(log->Contains("Trying To Purchase 0 Price  100 Total Coins 100"));

    EXPECT_FALSE(Item(0).TryPurchaseWithCoins());
    EXPECT_TRUE(log->Contains("Out 2"));
    // The wallet is just as empty as for item 0, but the reason logged is another one, so this
    // refusal comes before the balance is looked at.
    EXPECT_FALSE(Item(2).TryPurchaseWithCoins());
    EXPECT_TRUE(log->Contains("Out 1"));

    rt.prefs().SetInt("TotalDiamonds", 3);
    cell->DiamondPurchaseButton->Press();
    // The price is 2 diamonds. The one left over is too little for another pack, so the next try
    // is refused and takes nothing.
    EXPECT_EQ(Diamonds(), 1);
    EXPECT_EQ(rt.prefs().GetInt("Product0"), 15);
    EXPECT_FALSE(Item(0).TryPurchaseWithDiamonds());
    EXPECT_EQ(Diamonds(), 1);

    // A count at the int limit (a hand-edited store) stays there rather than wrapping negative.
    rt.prefs().SetInt("Product0", std::numeric_limits<int>::max() - 2);
    // The item works with the count it has read, so the value written to the store has to be read
    // again first.
    Item(0).RefreshPurchasedCount();
    rt.prefs().SetInt("TotalCoins", 100);
    EXPECT_TRUE(Item(0).TryPurchaseWithCoins());
    // The pack of 5 would go 3 past the limit. The purchase still succeeds, and the count stops at
    // the largest int.
    EXPECT_EQ(rt.prefs().GetInt("Product0"), std::numeric_limits<int>::max());
}

TEST_F(ItemStore, AFreeItemIsOwnedAsSoonAsTheCatalogueIsRead) {
    // Reading the catalogue is what marks the free item as owned; no purchase is made and no store
    // is open yet.
    game::KELDGameplaySettings::getProducts();
    EXPECT_EQ(rt.prefs().GetInt("Product3"), 1);
    OpenStore({3});
    EXPECT_TRUE(CellAt(0)->NonConsumablePurchasedImage->activeSelf());
    EXPECT_FALSE(CellAt(0)->CoinPurchaseButton->gameObject().activeSelf());
}

TEST_F(ItemStore, OnlyCoinPurchasesReportTheRatingEvent) {
    // The rating system has to be in the scene before the first purchase, because that is when the
    // event is reported.
    auto* rating = rt.CreateObject("RatingSystem")->AddComponent<game::RatingSystem>();
    rating->RatingEvents = {{"AnyCoinPurchase", 5}};
    rt.prefs().SetInt("TotalCoins", 1000);
    rt.prefs().SetInt("TotalDiamonds", 100);
    OpenStore({0, 2});
    CellAt(0)->CoinPurchaseButton->Press();
    EXPECT_EQ(rt.prefs().GetInt("AnyCoinPurchase"), 1);
    CellAt(0)->DiamondPurchaseButton->Press();
    // The second cell holds product 2, since cells follow the order of the list and not the ids.
    CellAt(1)->DiamondPurchaseButton->Press();
    EXPECT_EQ(rt.prefs().GetInt("AnyCoinPurchase"), 1);
    // Shows that the diamond purchase did go through, so the unchanged event count is not due to a
    // refused one.
    EXPECT_EQ(rt.prefs().GetInt("Product2"), 1);
}

TEST_F(ItemStore, TheSelectionIsRememberedForTheNextVisit) {
    // Nothing is saved yet, so the default applies. It is the product id 3, which sits in the
    // third cell, at index 2.
    OpenStore({1, 2, 3}, "SelectedExtra", 3);
    Frames();
    EXPECT_TRUE(CellAt(2)->Selected->activeSelf());
    EXPECT_FALSE(CellAt(0)->Selected->activeSelf());
    CellAt(0)->SelectButton->Press();  // selection does not test ownership
    // The saved value is the product id 1, not the position 0 of its cell.
    EXPECT_EQ(rt.prefs().GetInt("SelectedExtra"), 1);
    rt.DestroyImmediate(&store->gameObject());
    // The cells sit under the separate list object, so it has to be destroyed too before the store
    // is opened a second time.
    rt.DestroyImmediate(rt.Find("List"));

    // The default is still 3, so a selected first cell can only come from the saved value.
    OpenStore({1, 2, 3}, "SelectedExtra", 3);
    Frames();
    EXPECT_TRUE(CellAt(0)->Selected->activeSelf());
    EXPECT_FALSE(CellAt(2)->Selected->activeSelf());
}

TEST_F(ItemStore, AnEntryOutsideTheCatalogueIsSkipped) {
    OpenStore({7, 0});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "outside the catalogue"));
    // The bad entry keeps an empty place, so positions in this list still match those in Products.
    EXPECT_EQ(store->productInstances.size(), 2u);
    EXPECT_FALSE(store->productInstances[0]);
    ASSERT_NE(CellAt(1), nullptr);
    EXPECT_EQ(CellAt(1)->Name->text, "Nitro");
    // The argument is a position in the store's list despite its name: 0 is the skipped entry, and
    // 1 is the entry that holds product 0.
    EXPECT_EQ(store->GetProductInfoWithProductID(0), nullptr);
    EXPECT_EQ(store->GetProductInfoWithProductID(1)->ProductName, "Nitro");
}

}  // namespace

namespace {

// A price below zero in a hand-edited catalogue would pay the player for buying.
TEST_F(ItemStore, ANegativePriceBuysNothingAndPaysNothing) {
    Item(0).PriceInCoins = -50;
    Item(0).PriceInDiamonds = -5;
    // With 10 coins a plain test for enough money would pass, since 10 is more than -50, and
    // taking away the price would raise the balance to 60.
    rt.prefs().SetInt("TotalCoins", 10);
    EXPECT_FALSE(Item(0).TryPurchaseWithCoins());
    EXPECT_FALSE(Item(0).TryPurchaseWithDiamonds());
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(rt.prefs().GetInt("Product0"), 0);
}

}  // namespace
