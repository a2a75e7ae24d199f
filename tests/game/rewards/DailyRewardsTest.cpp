// Daily rewards over the device's local clock: what is due when, what a claim pays and stores,
// the countdown, and the stored indexes a later version or a hand-edited store can leave.
#include <gtest/gtest.h>

#include "game/ads/AdsState.h"
#include "game/rewards/daily/DailyRewardDialogueHandler.h"
#include "game/rewards/daily/DailyRewardUI.h"
#include "game/rewards/daily/DailyRewardsHandler.h"
#include "game/ui/layout/HorizontalLayoutGroup.h"
#include "game/rewards/notifications/NotificationsHandler.h"
#include "kits/notifications/NotificationCenter.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using game::DailyReward;
using game::DailyRewardDialogueHandler;
using game::RewardType;

// Reward is left at its default, which pays coins.
DailyReward CoinDay(int n) {
    DailyReward d;
    d.CoinsToGive = n;
    return d;
}
DailyReward Diamonds(int n) {
    DailyReward d;
    d.Reward = RewardType::Diamonds;
    d.DiamondsToGive = n;
    return d;
}
// The id is a position in the catalogue and is not checked here, so a test can also ask for an
// item that does not exist.
DailyReward Product(int id) {
    DailyReward d;
    d.Reward = RewardType::Product;
    d.ProductIdToGive = id;
    return d;
}

// The tests count on these positions: index 4 is the item day, index 5 pays 10 diamonds and index
// 6, the last, pays 1000 coins.
std::vector<DailyReward> Week() {
    return {CoinDay(100), CoinDay(200), Diamonds(5),  CoinDay(400),
            Product(0),   Diamonds(10), CoinDay(1000)};
}

// Builds one day's cell, called as a template by the dialogue. It has no RectTransform and so no
// width of its own; the layout test at the end adds one.
engine::GameObject* Cell(engine::Runtime& rt) {
    auto* cell = rt.CreateObject("Cell");
    auto* ui = cell->AddComponent<game::DailyRewardUI>();
    auto text = [&](const char* name) {
        return rt.CreateObject(name, &cell->transform())->AddComponent<engine::Text>();
    };
    ui->Heading = text("Heading");
    ui->Name = text("Name");
    ui->Ammount = text("Amount");
    ui->Icon = rt.CreateObject("Icon", &cell->transform());
    ui->Icon->AddComponent<engine::Image>();
    ui->Claimed = rt.CreateObject("Tick", &cell->transform());
    // The tick starts hidden, so a visible one proves that the dialogue marked that day as
    // claimed.
    ui->Claimed->SetActive(false);
    return cell;
}

// Returns a builder, not an object. The list is captured by value, so the builder can run later
// and more than once after the caller's vector is gone.
engine::Template Dialogue(std::vector<DailyReward> days) {
    return [days](engine::Runtime& rt) {
        auto* root = rt.CreateObject("DailyRewardDialogue");
        auto* h = root->AddComponent<DailyRewardDialogueHandler>();
        h->Rewards = days;
        // The last day may have a cell of its own; both fields get the same builder because these
        // tests do not tell them apart.
        h->RewardCellPrefab = Cell;
        h->RewardCellPrefabLast = Cell;
        // The visible area 1000 wide; cells 100 wide, 20 apart.
        auto* view = rt.CreateObject("View", &root->transform());
        // Half of this width, 500, is the middle that the scroll positions below are measured
        // from.
        view->AddComponent<engine::RectTransform>()->sizeDelta = {1000, 200};
        auto* row = rt.CreateObject("Row", &view->transform());
        row->AddComponent<engine::RectTransform>();
        // With cells 100 wide this makes the step from one day to the next 120.
        row->AddComponent<game::HorizontalLayoutGroup>()->spacing = 20;
        h->RewardCellsParent = row;
        h->ClaimObjectGlow = rt.CreateObject("Glow", &root->transform());
        // Claim and NoClaim are opposites: the tests expect the first while a day is due and the
        // second while the countdown runs.
        h->Claim = rt.CreateObject("Claim", &root->transform());
        h->NoClaim = rt.CreateObject("NoClaim", &root->transform());
        h->TimeDisplay =
            rt.CreateObject("Countdown", &root->transform())->AddComponent<engine::Text>();
        return root;
    };
}

struct DailyRewards : rewards_test::RewardsFixture {
    // Points to the handler of the latest MenuStart; a test that destroys it has to start a new
    // menu before pressing its button.
    game::DailyRewardsHandler* handler = nullptr;

    // The main menu's start: the handler opens the dialogue by itself when it should.
    void MenuStart(std::vector<DailyReward> days = Week()) {
        engine::Runtime::BuildScope scope(rt);
        handler = rt.CreateObject("DailyRewardsHandler")->AddComponent<game::DailyRewardsHandler>();
        // The dialogue is built in a later frame, so a test can still replace this template
        // between MenuStart and the first Frames call.
        handler->DailyRewardDialoguePrefab = Dialogue(std::move(days));
    }
    // Opens nothing by itself: it looks for the dialogue in the scene and returns null when there
    // is none.
    DailyRewardDialogueHandler* Open() {
        auto* d = rt.FindObjectOfType<DailyRewardDialogueHandler>();
        return d;
    }
    // Needs a handler from MenuStart. The button creates the dialogue at once, so it can be used
    // without running a frame.
    DailyRewardDialogueHandler* OpenByButton() {
        handler->ShowDailyRewardScreenButtonPressed();
        return Open();
    }
    // A run of the app that ends: the next start is a new process over the same store.
    void NewRun() { game::AdsState::Get().DailyRewardCheck = false; }
};

TEST_F(DailyRewards, FirstLaunchOpensByItselfAndDayOneIsClaimableOnce) {
    MenuStart();
    Frames();
    auto* d = Open();
    ASSERT_NE(d, nullptr) << "the dialogue opens on the very first start";
    EXPECT_TRUE(log->Contains("Show DailyReward Dialogue 2"));
    EXPECT_TRUE(log->Contains("Showing Daily Reward"));
    EXPECT_EQ(d->CurrentDailyRewardToShowIndex, 0);
    EXPECT_TRUE(d->Claim->activeSelf());
    EXPECT_FALSE(d->NoClaim->activeSelf());
    // The current day is called "Today", and the others are counted from one, so index 1 reads
    // "Day 2".
    EXPECT_EQ(d->Rewards[0].UI->Heading->text, "Today");
    EXPECT_EQ(d->Rewards[1].UI->Heading->text, "Day 2");
    EXPECT_EQ(d->Rewards[4].UI->Name->text, "Nitro");

    // The row scrolls today's cell into the middle: step 120, none claimed yet.
    auto* row = d->RewardCellsParent->GetComponent<engine::RectTransform>();
    // The middle of the first cell lies half a step, 60, into the row, and the middle of the view
    // is at 500, so the row moves to 440.
    EXPECT_FLOAT_EQ(row->anchoredPosition.x, -60 + 500);
    d->ClaimDailyReward();
    d->ClaimDailyReward();  // a second press in the same frame
    // One claimed day shifts the row by one step, from 440 to 320. A second press that counted
    // would have moved it to 200.
    EXPECT_FLOAT_EQ(row->anchoredPosition.x, -120 - 60 + 500);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(rt.prefs().GetInt("NextDailyRewardToShowIndex"), 1);
    // -1 means that no day can be claimed now.
    EXPECT_EQ(rt.prefs().GetInt("DailyRewardToShowNow"), -1);
    // No frame has run since the claim, so the clock still reads the moment that was stored.
    EXPECT_EQ(rt.prefs().GetString("LastSavedTime"), rt.Now().ToIso8601());
    EXPECT_TRUE(d->NoClaim->activeSelf());
    EXPECT_TRUE(d->Rewards[0].UI->Claimed->activeSelf());
    Frames();
    // One frame after the claim slightly less than 24 hours are left, and the part of a second is
    // cut off.
    EXPECT_EQ(d->TimeDisplay->text, "23:59:59");
}

// Time after a claim (setting 24 h) and whether the next day is due then.
TEST_F(DailyRewards, DueStrictlyAfterTheSetHoursOnTheLocalClock) {
    struct Case {
        int64_t seconds;
        bool due;
        const char* countdown;  // after one frame, when not due
    } cases[] = {
        {24 * 3600, false, nullptr},
        {24 * 3600 + 1, true, nullptr},
        {72 * 3600, true, nullptr},      // three days away: only the next day, once
        {-5 * 3600, false, "04:59:59"},  // clock set back: 29 h left, shown as its hours of day
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Each case needs an empty store, a new run and the starting clock before the menu starts;
        // otherwise the day claimed by the case before would still count.
        rt.prefs().DeleteAll();
        NewRun();
        SetClock(start);
        MenuStart();
        Frames();
        // Read just before the claim with no frame in between, so it equals the stored time and
        // the limit can be tested to the second.
        const engine::DateTime claimed = rt.Now();
        Open()->ClaimDailyReward();
        Open()->CloseButtonPressed();
        // Lets the closed dialogue go before the next one is opened, since Open returns whichever
        // one it finds.
        Frames();
        // The clock is set from the claim time and not moved forward from now, so the frames run
        // so far do not add to the difference.
        SetClock(claimed.AddSeconds(c.seconds));
        auto* d = OpenByButton();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(rt.prefs().GetInt("DailyRewardToShowNow"), c.due ? 1 : -1);
        EXPECT_EQ(d->Claim->activeSelf(), c.due);
        // Claimed even when nothing is due: the wallet then has to stay at 100, while a due second
        // day brings it to 300.
        d->ClaimDailyReward();
        EXPECT_EQ(Coins(), c.due ? 300 : 100);
        // After 72 hours the index is 2 and not 4: missed days are neither paid nor skipped.
        EXPECT_EQ(rt.prefs().GetInt("NextDailyRewardToShowIndex"), c.due ? 2 : 1);
        if (c.countdown) {
            Frames();
            // With the clock set back 5 hours, 29 hours remain. One frame later that is 28:59:59,
            // and 28 hours without the full day is 4.
            EXPECT_EQ(d->TimeDisplay->text, c.countdown);
        }
        d->CloseButtonPressed();
        // The handler is removed as well, so that the next round has only the one it starts
        // itself. The removal is deferred, hence the frame after it.
        rt.Destroy(&handler->gameObject());
        Frames();
    }
}

TEST_F(DailyRewards, TheSeventhDayOfSevenStartsTheCycleAgain) {
    rt.prefs().SetInt("NextDailyRewardToShowIndex", 6);
    // 25 hours ago is past the 24-hour wait, so the stored day is due when the menu starts.
    rt.prefs().SetString("LastSavedTime", start.AddSeconds(-25 * 3600).ToIso8601());
    MenuStart();
    Frames();
    Open()->ClaimDailyReward();
    EXPECT_EQ(Coins(), 1000);
    // Index 6 is followed by 7, which wraps to 0 in a list of seven.
    EXPECT_EQ(rt.prefs().GetInt("NextDailyRewardToShowIndex"), 0);
}

TEST_F(DailyRewards, ProductAndDiamondDaysPayThroughTheirOwnPaths) {
    rt.prefs().SetString("LastSavedTime", "not a date");  // unparsable: counts as long ago
    // Index 4 is the item day of the week, and the claim after it reaches the diamond day at index
    // 5.
    rt.prefs().SetInt("NextDailyRewardToShowIndex", 4);
    MenuStart();
    Frames();
    Open()->ClaimDailyReward();
    EXPECT_EQ(rt.prefs().GetInt("Product0"), 5);
    EXPECT_TRUE(log->Contains("Congratulations You Have Recieved Nitro"));
    AdvanceHours(25);
    auto* d = OpenByButton();
    d->ClaimDailyReward();
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_TRUE(log->Contains("Giving Reward 3 10"));
}

TEST_F(DailyRewards, StoredDaysBeyondTheListRestartTheCycle) {
    // A later version with a shorter list, or a hand-edited store.
    rt.prefs().SetInt("NextDailyRewardToShowIndex", 12);
    // The wait is over, so only the stored index can cause trouble here.
    rt.prefs().SetString("LastSavedTime", start.AddSeconds(-30 * 3600).ToIso8601());
    MenuStart({CoinDay(100), CoinDay(200), CoinDay(300)});
    Frames();
    auto* d = Open();
    ASSERT_NE(d, nullptr);
    // 12 lies outside the valid indexes 0 to 2, so the first day is offered instead of reading
    // past the list.
    EXPECT_EQ(d->CurrentDailyRewardToShowIndex, 0);
    d->ClaimDailyReward();
    EXPECT_EQ(Coins(), 100);
    // Counting goes on from the day that was really shown, so the stored 12 is replaced by 1 and
    // not by 13.
    EXPECT_EQ(rt.prefs().GetInt("NextDailyRewardToShowIndex"), 1);

    // An item that is not in the catalogue pays nothing, but the day is used.
    rt.prefs().SetString("LastSavedTime", "");
    // The automatic opening happens once per run, so the flag has to be cleared before a second
    // menu can open the dialogue.
    NewRun();
    auto* h2 = rt.CreateObject("Menu2")->AddComponent<game::DailyRewardsHandler>();
    // The list has a single day while the stored index is 1, so this start is also one day beyond
    // its end.
    h2->DailyRewardDialoguePrefab = Dialogue({Product(42)});
    // The old dialogue has to be gone before the search below, or it could be found instead of the
    // new one.
    d->CloseButtonPressed();
    Frames(2);
    auto* d2 = Open();
    ASSERT_NE(d2, nullptr);
    d2->ClaimDailyReward();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "outside the catalogue"));
    EXPECT_EQ(Coins(), 100);
}

TEST_F(DailyRewards, AlwaysShowOpensOncePerRunWithTheCountdown) {
    game::KELDGameplaySettings::Instance().AlwaysShowDailyRewardOnStart = true;
    // Only one hour has passed since the last claim, so nothing is due and the dialogue opens
    // because of the setting alone.
    rt.prefs().SetString("LastSavedTime", start.AddSeconds(-3600).ToIso8601());
    rt.prefs().SetInt("NextDailyRewardToShowIndex", 2);
    MenuStart();
    Frames();
    auto* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->NoClaim->activeSelf());
    // A stored index of 2 means that days 0 and 1 are claimed: the last ticked cell is index 1,
    // and index 2 is still open.
    EXPECT_TRUE(d->Rewards[1].UI->Claimed->activeSelf());
    EXPECT_FALSE(d->Rewards[2].UI->Claimed->activeSelf());
    d->CloseButtonPressed();
    Frames();
    // Back to the main menu in the same run: no second automatic opening.
    MenuStart();
    Frames();
    // NewRun was not called in between, so the handler still knows that this run has had its
    // opening.
    EXPECT_EQ(Open(), nullptr);
}

TEST_F(DailyRewards, SwitchedOffTheHandlerRemovesItself) {
    game::KELDGameplaySettings::Instance().DailyRewards = false;
    MenuStart();
    Frames(2);
    EXPECT_EQ(rt.FindObjectOfType<game::DailyRewardsHandler>(), nullptr);
    // The store is empty, which would otherwise open the dialogue on this first start.
    EXPECT_EQ(Open(), nullptr);
}

TEST_F(DailyRewards, TheCountdownRunsOnScaledTimeAndTurnsIntoClaimWithoutReopening) {
    MenuStart();
    Frames();
    auto* d = Open();
    d->ClaimDailyReward();
    // At this scale 600 steps of 1/60 second, ten seconds in all, count as only 0.1 second. A
    // countdown on real time would have moved by 10.
    rt.time().timeScale = 0.01f;
    const float before = d->SecondsElapsed;
    for (int i = 0; i < 600; ++i) rt.Step(1.0f / 60);  // ten seconds of real time
    EXPECT_NEAR(d->SecondsElapsed - before, 0.1f, 0.01f);
    rt.time().timeScale = 1;

    // The countdown reaching zero shows the claim once the clock agrees.
    AdvanceHours(24.5);
    // The counter is put at the end of its 24 hours, so the next frame lets it run out. The clock
    // was moved first because the due day is decided by the stored claim time, not by this
    // counter.
    d->SecondsElapsed = 24 * 3600 - 0.001f;
    Frames();
    // The same pointer as before: the open dialogue switches over in place, and no second one is
    // built.
    EXPECT_EQ(Open(), d);
    EXPECT_TRUE(d->Claim->activeSelf());
    EXPECT_EQ(d->CurrentDailyRewardToShowIndex, 1);
}

TEST_F(DailyRewards, WorksWithoutAHandlerInTheScene) {
    {
        engine::Runtime::BuildScope scope(rt);
        // The template is called directly, which creates the dialogue with no DailyRewardsHandler
        // around it.
        Dialogue(Week())(rt);
    }
    Frames();
    auto* d = Open();
    ASSERT_NE(d, nullptr);
    // The dialogue works out the due day from the store by itself, without a handler to tell it.
    EXPECT_EQ(d->CurrentDailyRewardToShowIndex, 0);
    d->ClaimDailyReward();
    EXPECT_EQ(Coins(), 100);
}

TEST_F(DailyRewards, AClaimSchedulesTheReminderOnlyOnceNotificationsRun) {
    MenuStart();
    Frames();
    Open()->ClaimDailyReward();
    // This has to be asked before the Instance call below, which brings the notifications into
    // play.
    EXPECT_FALSE(game::NotificationsHandler::Exists()) << "a claim must not start notifications";

    game::NotificationsHandler::Instance().Initialize();
    Frames(2);
    // The first claim was made before the notifications ran, so a second due day is needed to see
    // a claim schedule its reminder.
    AdvanceHours(25);
    OpenByButton()->ClaimDailyReward();
    const auto& pending = kits::notifications::NotificationCenter::Instance().pending();
    // An assertion that stops the test, because the next check reads the second entry.
    ASSERT_EQ(pending.size(), 2u) << "the play reminder and the daily-reward reminder";
    // The clock has not moved since the claim, so the reminder falls exactly when the 24-hour wait
    // is over.
    EXPECT_EQ(pending[1].DeliveryTime, rt.Now().AddSeconds(24 * 3600));
}

}  // namespace

namespace {

// A week whose cells are laid out (they have a width): seven cells 100 wide, 20 apart, are 820
// and fit the 1000 of the view; 180 wide they are 1380 and do not.
TEST_F(DailyRewards, AWeekThatFitsItsViewIsCentredOneThatDoesNotScrollsTodayToTheMiddle) {
    for (const float width : {100.0f, 180.0f}) {
        MenuStart();
        // Wraps the usual builder and changes its result. The width and the builder are captured
        // by value because the template is kept by the handler and runs after this statement.
        handler->DailyRewardDialoguePrefab = [width, base = Dialogue(Week())](engine::Runtime& r) {
            engine::GameObject* root = base(r);
            auto* d = root->GetComponent<DailyRewardDialogueHandler>();
            // The cell templates are replaced after the root is built but before the dialogue
            // fills its row, so all seven cells get a real width.
            d->RewardCellPrefab = d->RewardCellPrefabLast = [width](engine::Runtime& rr) {
                engine::GameObject* cell = Cell(rr);
                cell->AddComponent<engine::RectTransform>()->sizeDelta = {width, 150};
                return cell;
            };
            // Has to agree with the width given to the cells, since the scroll step is taken from
            // it plus the spacing: 120 or 200.
            d->RewardCellWidth = width;
            return root;
        };
        Frames();
        auto* d = Open();
        ASSERT_NE(d, nullptr);
        auto* row = d->RewardCellsParent->GetComponent<engine::RectTransform>();
        const float step = width + 20;
        if (width == 100.0f) {
            // The 180 units left over are split evenly, which puts the row at 90.
            EXPECT_FLOAT_EQ(row->anchoredPosition.x, (1000 - 820) / 2.0f);
            d->ClaimDailyReward();
            EXPECT_FLOAT_EQ(row->anchoredPosition.x, (1000 - 820) / 2.0f) << "it stays put";
        } else {
            // The step is 200, so the middle of the first cell is at 100 and the row moves to 400.
            EXPECT_FLOAT_EQ(row->anchoredPosition.x, -step / 2 + 500);
            d->ClaimDailyReward();
            // One more step of 200 to the left brings the second day to the middle, with the row
            // at 200.
            EXPECT_FLOAT_EQ(row->anchoredPosition.x, -step - step / 2 + 500);
        }
        // Destroyed at once and not at the end of a frame, so the next round cannot find this
        // dialogue or handler.
        rt.DestroyImmediate(&d->gameObject());
        rt.DestroyImmediate(&handler->gameObject());
        rt.prefs().DeleteAll();
        NewRun();
    }
}

}  // namespace
