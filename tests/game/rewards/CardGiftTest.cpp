// The card gift: which tier a level draws from, what each tier can pay, and the draws that must
// end when nothing is left to give.
#include <gtest/gtest.h>

#include <map>

#include "game/progress/selection/MissionChoice.h"
#include "game/rewards/GiftCopy.h"
#include "game/rewards/cards/RandomCardGiftGenerator.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using game::RandomCardGiftGenerator;
using game::RandomCardTier;

// The three Give flags keep their defaults, which the tests below treat as on: they only ever
// switch kinds off.
RandomCardTier Tier(std::vector<int> coins, std::vector<int> diamonds, std::vector<int> products) {
    RandomCardTier t;
    t.Coins = std::move(coins);
    t.Diamonds = std::move(diamonds);
    t.ProductIds = std::move(products);
    return t;
}

using CardGift = rewards_test::RewardsFixture;

TEST_F(CardGift, TierFollowsTheLevelAndStaysInsideTheTiers) {
    struct Case {
        // The expected values match level * tiers / total rounded down and held between 0 and
        // tiers - 1. Level 3 of 10 with three tiers gives 0.9 and so tier 0, level 4 gives 1.2 and
        // so tier 1, and level 10 gives 3, which is held to 2.
        int level, total, tiers, expected;
    } cases[] = {
        {0, 10, 3, 0},  {3, 10, 3, 0}, {4, 10, 3, 1},  {6, 10, 3, 1},
        {7, 10, 3, 2},  {9, 10, 3, 2}, {10, 10, 3, 2},  // at the end of the list
        {25, 10, 3, 2},                                 // beyond it (a stale store)
        {-4, 10, 3, 0},                                 // a negative level
        {5, 0, 3, 0},                                   // no levels: no division by zero
        {5, -1, 3, 0},  {5, 10, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RandomCardGiftGenerator::TierOf(c.level, c.total, c.tiers), c.expected)
            << c.level << " of " << c.total << ", " << c.tiers << " tiers";
}

TEST_F(CardGift, WhatEachTierCanPay) {
    auto& products = game::KELDGameplaySettings::Instance().Products;
    rt.prefs().SetInt("Product1", 1);  // paint owned
    rt.prefs().SetInt("Product2", 1);  // wheels owned
    // The counts were written straight to the preferences, so each product has to read its own
    // again before a draw can see it as owned.
    for (auto& p : products) p.RefreshPurchasedCount();

    // The diamond and product lists are filled although both kinds are switched off below, so it
    // is the flags, not empty lists, that keep them out of the draw.
    RandomCardTier coinsOnly = Tier({70, 80}, {5}, {0});
    coinsOnly.GiveDiamonds = coinsOnly.GiveProduct = false;
    for (int i = 0; i < 20; ++i) {
        // The prize is measured as the change in the wallet and then compared with the text, so
        // the payment and the message cannot disagree unnoticed.
        const int before = Coins();
        const std::string text = coinsOnly.GiveRandomGift();
        const int got = Coins() - before;
        EXPECT_TRUE(got == 70 || got == 80) << got;
        EXPECT_EQ(text, "Congratulations You Have Recieved " + std::to_string(got) + " Coins");
    }
    EXPECT_EQ(Diamonds(), 0);

    // Owned items are never given twice; coins are what is left.
    RandomCardTier ownedAndCoins = Tier({10}, {}, {1, 2});
    ownedAndCoins.GiveDiamonds = false;
    const int before = Coins();
    for (int i = 0; i < 20; ++i) ownedAndCoins.GiveRandomGift();
    // Twenty draws of 10 coins. A draw that landed on an owned item and paid nothing would leave
    // the sum below 200.
    EXPECT_EQ(Coins() - before, 200);

    // With coins and diamonds off and both items owned, a kind is still enabled but has run dry.
    // That reads "No Gift Left", while no enabled kind at all reads "No Gift" further down.
    RandomCardTier ownedOnly = Tier({}, {}, {1, 2});
    ownedOnly.GiveCoins = ownedOnly.GiveDiamonds = false;
    EXPECT_EQ(ownedOnly.GiveRandomGift(), "No Gift Left");

    // Products 1 and 2 are owned from above and 3 becomes owned below, so product 0 is the only
    // possible result whatever the random numbers are.
    RandomCardTier oneLeft = Tier({}, {}, {1, 2, 3, 0});
    oneLeft.GiveCoins = oneLeft.GiveDiamonds = false;
    rt.prefs().SetInt("Product3", 1);
    products[3].RefreshPurchasedCount();
    EXPECT_EQ(oneLeft.GiveRandomGift(), "Congratulations You Have Recieved Nitro");
    // One gift of this consumable adds a whole pack of 5, not a single piece.
    EXPECT_EQ(rt.prefs().GetInt("Product0"), 5);

    RandomCardTier none = Tier({10}, {1}, {0});
    none.GiveCoins = none.GiveDiamonds = none.GiveProduct = false;
    EXPECT_EQ(none.GiveRandomGift(), "No Gift");

    // Enabled kinds with empty lists, or only items outside the catalogue, have nothing to give:
    // the draw must end instead of picking them for ever.
    EXPECT_EQ(Tier({}, {}, {}).GiveRandomGift(), "No Gift Left");
    // One id past the end of the catalogue and one below zero, so both bounds are tested.
    EXPECT_EQ(Tier({}, {}, {99, -1}).GiveRandomGift(), "No Gift Left");
    // Diamonds and products stay enabled here with empty lists, so every draw has to end up at the
    // coins: 10 draws of 15 make 150.
    RandomCardTier emptyDiamonds = Tier({15}, {}, {});
    const int c0 = Coins();
    for (int i = 0; i < 10; ++i) emptyDiamonds.GiveRandomGift();
    EXPECT_EQ(Coins() - c0, 150);
}

TEST_F(CardGift, AnEntryListedTwiceIsTwiceAsLikely) {
    // A fixed seed gives the same draws in each run, so the tolerances below cannot fail by chance
    // now and then.
    rt.random().Seed(1234);
    RandomCardTier t = Tier({100, 100, 200}, {}, {});
    t.GiveDiamonds = t.GiveProduct = false;
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) {
        const int before = Coins();
        t.GiveRandomGift();
        // The map is keyed by the amount paid; a key seen for the first time starts at 0 before
        // the increment.
        ++seen[Coins() - before];
    }
    // About 2000 of the 3000 draws should pay 100. The spread of that share is near 0.009, so 0.03
    // leaves room for chance yet still rules out an even split between the two amounts.
    EXPECT_NEAR(seen[100] / 3000.0, 2.0 / 3, 0.03);
    EXPECT_NEAR(seen[200] / 3000.0, 1.0 / 3, 0.03);
}

// The receiver of the done message, as the gameplay screens' handler is.
struct Receiver : engine::Component {
    int calls = 0;
    void Done() { ++calls; }
    // The message is matched by its text, so the name in this table has to equal the one put in
    // the generator's Message field. The table is static: it is built on the first call and the
    // returned pointer stays valid afterwards.
    const engine::OperationTable* Operations() const override {
        static const auto table =
            engine::OperationTable().Add("GiftDidGivenNonStatic", &Receiver::Done);
        return &table;
    }
};

TEST_F(CardGift, OneGiftPerScreenThenTheDoneMessage) {
    // Level 9 of 10 over two tiers gives 9 * 2 / 10, rounded down to 1, which is the diamond tier.
    game::MissionChoice::Instance().ChooseUnlockedLevel(9);
    rt.prefs().SetInt("TotalLevels", 10);
    RandomCardGiftGenerator* gen = nullptr;
    Receiver* receiver = nullptr;
    engine::GameObject* cards[2] = {};
    {
        engine::Runtime::BuildScope scope(rt);
        auto* screen = rt.CreateObject("RandomCardScreen");
        gen = screen->AddComponent<RandomCardGiftGenerator>();
        // The two tiers pay in different currencies, so the wallet shows which one was drawn from.
        RandomCardTier low = Tier({1}, {}, {});
        RandomCardTier high = Tier({}, {7}, {});
        low.GiveDiamonds = low.GiveProduct = high.GiveCoins = high.GiveProduct = false;
        gen->Tiers = {low, high};
        // The loop variable is a reference to the pointer, so the array itself is filled and the
        // cards can be checked after the scope ends.
        for (auto*& c : cards) {
            c = rt.CreateObject("Card", &screen->transform());
            gen->Buttons.push_back(c);
        }
        gen->DoneButton = rt.CreateObject("Done", &screen->transform());
        rt.CreateObject("RandomCardResult", &screen->transform())->AddComponent<engine::Text>();
        receiver = rt.CreateObject("Screens")->AddComponent<Receiver>();
        gen->GameObjectToRecieveMessageAfterGiftRecieve = &receiver->gameObject();
        gen->Message = "GiftDidGivenNonStatic";
    }
    Frames();
    EXPECT_FALSE(gen->DoneButton->activeSelf());
    gen->GiveRandomGiftWithSelectedLevel();
    // A second press in the same frame: without the guard the player would have 14 diamonds
    // instead of 7.
    gen->GiveRandomGiftWithSelectedLevel();
    EXPECT_EQ(Diamonds(), 7) << "the last level draws from the last tier, once";
    // Here 9 is the chosen level and 10 the stored TotalLevels; the tier index they lead to is 1.
    EXPECT_TRUE(log->Contains("Selected Tier is 9  Tier 10"));
    EXPECT_EQ(rt.Find("RandomCardResult")->GetComponent<engine::Text>()->text,
              "Congratulations You Have Recieved 7 Diamonds");
    EXPECT_FALSE(cards[0]->activeSelf());
    EXPECT_TRUE(gen->DoneButton->activeSelf());
    // The receiver is told by this call. A total of 1 afterwards also shows that giving the gift
    // had not already sent the message.
    gen->GiftMessage();
    EXPECT_EQ(receiver->calls, 1);
}

}  // namespace

namespace {

// The function turns one string into another, so no fixture is needed. "Gold Coins" is the tricky
// case: it ends like an amount of coins but has no number in front, so it has to be read as the
// name of an item.
TEST(CardGiftCopy, ThePlayerReadsWhatTheGiftGaveInTheGamesWords) {
    const struct {
        const char* result;
        const char* shown;
    } cases[] = {
        {"Congratulations You Have Recieved 100 Coins", "You got 100 coins!"},
        {"Congratulations You Have Recieved 5 Diamonds", "You got 5 diamonds!"},
        {"Congratulations You Have Recieved Nitro", "You got the Nitro!"},
        {"Congratulations You Have Recieved Gold Coins", "You got the Gold Coins!"},
        {"No Gift Left", "No gift left to win here"},
        {"No Gift", "No gift left to win here"},
        {"", "No gift left to win here"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::GiftForPlayer(c.result), c.shown) << c.result;
}

}  // namespace
