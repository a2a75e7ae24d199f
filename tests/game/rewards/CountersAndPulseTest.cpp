// The wallet counters' refresh modes and the pulse of today's cell.
#include <gtest/gtest.h>

#include "game/progress/store/CoinsManager.h"
#include "game/rewards/CoinsDiamondsDisplayCount.h"
#include "game/ui/behaviours/motion/ScaleUpDown.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using game::CoinsDiamondsDisplayCount;
using game::UpdateType;
using Counters = rewards_test::RewardsFixture;

TEST_F(Counters, EachModeRefreshesWhenItSays) {
    // A negative balance is shown as it is, not raised to 0.
    rt.prefs().SetInt("TotalCoins", -40);
    rt.prefs().SetInt("TotalDiamonds", 3);
    // With coins false the counter is given no coin text, so refreshing has to work with only the
    // diamond display set.
    auto make = [&](UpdateType type, bool coins) {
        engine::Runtime::BuildScope scope(rt);
        auto* o = rt.CreateObject("Counter");
        auto* c = o->AddComponent<CoinsDiamondsDisplayCount>();
        c->updateType = type;
        if (coins) c->CoinsCountDisplay = o->AddComponent<engine::Text>();
        c->DiamondsCountDisplay =
            rt.CreateObject("Gems", &o->transform())->AddComponent<engine::Text>();
        return c;
    };
    auto* every = make(UpdateType::Update, true);
    auto* once = make(UpdateType::Start, true);
    auto* onEnable = make(UpdateType::OnEnable, false);
    Frames();
    EXPECT_EQ(every->CoinsCountDisplay->text, "-40");
    EXPECT_EQ(onEnable->DiamondsCountDisplay->text, "3");

    // Every change goes through the wallet, which tells the followers at once.
    game::CoinsManager::Instance().AddCoins(290);
    // The balance goes from 3 to 9, which the OnEnable counter shows only once it has been hidden
    // and shown again.
    game::CoinsManager::Instance().AddDiamonds(6);
    // -40 + 290 is 250, and no frame has run since the change, so the text was updated by the
    // wallet's notice and not by polling.
    EXPECT_EQ(every->CoinsCountDisplay->text, "250");
    Frames();
    // The Start counter keeps its first reading although frames have run since the balance
    // changed.
    EXPECT_EQ(once->CoinsCountDisplay->text, "-40");
    EXPECT_EQ(onEnable->DiamondsCountDisplay->text, "3") << "visible: not refreshed yet";
    // Switching off and on again is the whole trigger: the new text is expected without a frame in
    // between.
    onEnable->gameObject().SetActive(false);
    onEnable->gameObject().SetActive(true);
    EXPECT_EQ(onEnable->DiamondsCountDisplay->text, "9");

    // A following display that was hidden shows what changed meanwhile, and a destroyed one
    // hears nothing more.
    every->gameObject().SetActive(false);
    game::CoinsManager::Instance().AddCoins(1);
    // While hidden it keeps the old text, although the balance is already 251.
    EXPECT_EQ(every->CoinsCountDisplay->text, "250");
    every->gameObject().SetActive(true);
    EXPECT_EQ(every->CoinsCountDisplay->text, "251");
    rt.DestroyImmediate(&every->gameObject());
    // A follower that was still registered would be called here after its object is gone.
    game::CoinsManager::Instance().AddCoins(1);
    // The Start and OnEnable counters are still alive at this point, so a count of zero also shows
    // that those modes do not listen to the wallet.
    EXPECT_EQ(game::CoinsManager::Instance().OnBalanceChanged().listenerCount(), 0u);
}

TEST_F(Counters, ThePulseRisesAndFallsAroundItsTarget) {
    auto* o = rt.CreateObject("Icon");
    auto* pulse = o->AddComponent<game::ScaleUpDown>();
    // Both start outside the expected range of 1.0 to 1.1, so the first sample replaces them.
    float lowest = 10, highest = 0;
    for (int i = 0; i < 60 * 6; ++i) {
        Frames();
        const float s = o->transform().localScale().x;
        lowest = std::min(lowest, s);
        highest = std::max(highest, s);
        // Width and height have to match in each frame, or the icon would look stretched while it
        // pulses.
        EXPECT_EQ(o->transform().localScale().y, s);
    }
    EXPECT_NEAR(lowest, 1.0f, 0.01f);
    EXPECT_NEAR(highest, 1.1f, 0.01f);
    pulse->length = 0;  // no division by zero: the scale rests at the target
    Frames();
    // An exact comparison is possible because the target is 1.0 itself and not the result of a
    // curve.
    EXPECT_EQ(o->transform().localScale().x, 1.0f);
}

}  // namespace
