// The one purchase path: for every balance, a short balance or a negative price neither spends
// nor grants, and a paid purchase grants after the spend, in the same frame.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "game/progress/store/Purchase.h"

namespace {

using game::Currency;

// Ties a currency to the preference key that holds it, so a test can set the stored value
// directly. It shares its name with the function game::Balance, which is why calls to that are
// qualified.
struct Balance {
    Currency currency;
    const char* key;
};
constexpr Balance kBalances[] = {{Currency::Coins, "TotalCoins"},
                                 {Currency::Diamonds, "TotalDiamonds"},
                                 {Currency::MissionCoins, "BusTotalCoins"}};

TEST(Purchase, PaysExactlyThePriceThenGrantsOnce) {
    for (const auto& b : kBalances) {
        engine::Runtime rt;
        rt.prefs().SetInt(b.key, 120);
        // The -1 start tells a grant that never ran from one that saw the expected balance of 0.
        int grants = 0, balanceSeenByGrant = -1;
        // The price equals the whole balance, the highest price that can still be paid: 120 - 120
        // leaves 0.
        EXPECT_TRUE(game::Purchase(b.currency, 120, [&] {
            ++grants;
            balanceSeenByGrant = game::Balance(b.currency);
        })) << b.key;
        EXPECT_EQ(grants, 1) << b.key;
        EXPECT_EQ(balanceSeenByGrant, 0) << b.key;  // the price is already taken
        EXPECT_EQ(rt.prefs().GetInt(b.key), 0) << b.key;
    }
}

TEST(Purchase, AShortBalanceOrANegativePriceSpendsAndGrantsNothing) {
    for (const auto& b : kBalances) {
        // 121 is one more than the balance. -5 is below it, so a balance check alone would let it
        // through, and subtracting it would raise 120 to 125.
        for (int price : {121, -5}) {
            engine::Runtime rt;
            rt.prefs().SetInt(b.key, 120);
            bool granted = false;
            EXPECT_FALSE(game::Purchase(b.currency, price, [&] { granted = true; }))
                << b.key << " " << price;
            EXPECT_FALSE(granted) << b.key << " " << price;
            EXPECT_EQ(game::Balance(b.currency), 120) << b.key << " " << price;
        }
    }
}

TEST(Purchase, BalancesAreSeparate) {
    engine::Runtime rt;
    rt.prefs().SetInt("TotalCoins", 50);
    // The 50 coins must not cover a price in another currency, whose own balance is unset and
    // reads as 0.
    EXPECT_FALSE(game::Purchase(Currency::Diamonds, 10, nullptr));
    EXPECT_FALSE(game::Purchase(Currency::MissionCoins, 10, nullptr));
    EXPECT_TRUE(game::Purchase(Currency::Coins, 10, nullptr));
    EXPECT_EQ(game::Balance(Currency::Coins), 40);
}

}  // namespace
