// The wallet over the preference store: boundaries of a purchase, the float price, and sums that
// must not wrap at the int limits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Runtime.h"
#include "game/progress/store/CoinsManager.h"
#include "game/progress/store/PrefKeys.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(Wallet, FreshInstallReadsZeroAndUsesTheStoredKeys) {
    engine::Runtime rt;
    // Instance gives access to one shared wallet while every test builds its own Runtime, so
    // balances have to come from the current runtime's preferences.
    auto& wallet = game::CoinsManager::Instance();
    EXPECT_EQ(wallet.GetCoins(), 0);
    EXPECT_EQ(wallet.GetDiamonds(), 0);
    EXPECT_EQ(wallet.GetCoinsSaveKey(), "TotalCoins");
    EXPECT_EQ(wallet.GetDiamondsSaveKey(), "TotalDiamonds");

    // Other screens write the keys themselves; the wallet must see those writes at once.
    rt.prefs().SetInt("TotalCoins", 70);
    rt.prefs().SetInt("TotalDiamonds", 3);
    EXPECT_EQ(wallet.GetCoins(), 70);
    EXPECT_EQ(wallet.GetDiamonds(), 3);
    wallet.ResetCoins();
    // The fallback of -1 tells a stored 0 apart from a key that was merely deleted.
    EXPECT_EQ(rt.prefs().GetInt("TotalCoins", -1), 0);
}

TEST(Wallet, TryPurchaseAtTheBoundary) {
    engine::Runtime rt;
    auto cap = std::make_shared<engine::CaptureSink>();
    rt.log().AddSink(cap);
    auto& wallet = game::CoinsManager::Instance();

    rt.prefs().SetInt("TotalCoins", 100);
    // One coin short: the purchase is refused and nothing is deducted. A price equal to the
    // balance, tried below, is accepted and leaves 0.
    EXPECT_FALSE(wallet.TryPurchase(101));
    EXPECT_EQ(wallet.GetCoins(), 100);
    EXPECT_TRUE(cap->Contains(" coins  100price101"));

    EXPECT_TRUE(wallet.TryPurchase(100));
    EXPECT_EQ(wallet.GetCoins(), 0);
}

TEST(Wallet, CanPurchaseTruncatesTheFloatPrice) {
    engine::Runtime rt;
    auto& wallet = game::CoinsManager::Instance();
    rt.prefs().SetInt("TotalCoins", 99);
    // Prices are cut toward zero before comparing with the 99 coins: 99.9 becomes 99 and is
    // affordable, -0.9 becomes 0. NaN can never be afforded, and 3e9 lies above 2147483647.
    struct Case {
        float price;
        bool expected;
    } cases[] = {
        {99.9f, true},     {100.0f, false},   {-0.9f, true}, {std::nanf(""), false},
        {INFINITY, false}, {-INFINITY, true}, {3e9f, false},  // beyond the int range: no conversion
                                                              // may wrap it
    };
    for (const Case& c : cases) EXPECT_EQ(wallet.CanPurchase(c.price), c.expected) << c.price;
    EXPECT_TRUE(wallet.CanPurchase(99));
    EXPECT_FALSE(wallet.CanPurchase(100));
}

TEST(Wallet, AdditionsSubtractFreelyButSaturateAtTheIntLimits) {
    engine::Runtime rt;
    auto cap = std::make_shared<engine::CaptureSink>();
    rt.log().AddSink(cap);
    auto& wallet = game::CoinsManager::Instance();
    // A balance may go below zero, as in 20 - 50 = -30. kMax - 5 + 10 would pass the limit by 5
    // and stays at kMax, while kMax + kMin is exactly -1 and needs no clamping.
    struct Case {
        int start, add, expected;
    } cases[] = {
        {20, -50, -30},
        {kMax - 5, 10, kMax},
        {kMin + 5, -10, kMin},
        {kMax, kMin, -1},
    };
    for (const Case& c : cases) {
        rt.prefs().SetInt("TotalCoins", c.start);
        wallet.AddCoins(c.add);
        EXPECT_EQ(wallet.GetCoins(), c.expected) << c.start << " + " << c.add;

        rt.prefs().SetInt("TotalDiamonds", c.start);
        wallet.AddDiamonds(c.add);
        EXPECT_EQ(wallet.GetDiamonds(), c.expected) << c.start << " + " << c.add;
    }
    // The log is not cleared between rows, so the first row's line is still there.
    EXPECT_TRUE(cap->Contains("Add Diamonds -50"));
}

TEST(Wallet, PurchaseAtTheLowestPriceDoesNotOverflowTheNegation) {
    engine::Runtime rt;
    auto& wallet = game::CoinsManager::Instance();
    rt.prefs().SetInt("TotalCoins", 5);
    // Paying kMin means adding 2147483648, which is no valid int. The balance of 5 therefore ends
    // at kMax.
    EXPECT_TRUE(wallet.TryPurchase(kMin));
    EXPECT_EQ(wallet.GetCoins(), kMax);
}

}  // namespace
