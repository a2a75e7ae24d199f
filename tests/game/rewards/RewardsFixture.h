#pragma once
// A fresh process with a fixed local clock, a log capture and a small catalogue: what the
// rewards' tests share.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "game/rewards/store/ProductInfo.h"
#include "game/shell/KELDGameplaySettings.h"

namespace rewards_test {

inline game::ProductInfo Item(int id, std::string name, bool consumable, int amount, int coins,
                              int diamonds) {
    game::ProductInfo p;
    p.ProductId = id;
    p.ProductName = std::move(name);
    p.Consumeable = consumable;
    p.AmmountToAddWhenPurchased = amount;
    p.PurchaseWithCoins = coins >= 0;
    p.PriceInCoins = coins >= 0 ? coins : 0;
    p.PurchaseWithDiamonds = diamonds >= 0;
    p.PriceInDiamonds = diamonds >= 0 ? diamonds : 0;
    return p;
}

struct RewardsFixture : ::testing::Test {
    engine::Runtime rt;
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
    engine::DateTime start = engine::DateTime::FromCivil(2026, 12, 1, 9, 0, 0, 60);

    RewardsFixture() {
        rt.log().AddSink(log);
        rt.clock().Set(start, rt.time().unscaledTime);
        // Items: 0 nitro (consumable x5, coins or diamonds), 1 paint (owned once, coins),
        // 2 wheels (owned once, diamonds), 3 horn (free).
        game::KELDGameplaySettings::Instance().Products = {
            Item(0, "Nitro", true, 5, 100, 2), Item(1, "Paint", false, 1, 300, -1),
            Item(2, "Wheels", false, 1, -1, 20), Item(3, "Horn", false, 1, 0, -1)};
    }
    void SetClock(engine::DateTime at) { rt.clock().Set(at, rt.time().unscaledTime); }
    void AdvanceHours(double h) { rt.clock().AdvanceHours(h); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) rt.Step(1.0f / 60);
    }
    int Coins() { return rt.prefs().GetInt("TotalCoins"); }
    int Diamonds() { return rt.prefs().GetInt("TotalDiamonds"); }
};

}  // namespace rewards_test
