/*
 * Shows the daily-reward dialogue from three values in the preference store: the next day of the
 * cycle, the day claimable now (-1 when none is) and the date of the last claim. OnEnable builds
 * the row of cells once and ends in RefreshClaim, which has the store recomputed and then redraws
 * the cells, the claim button or the countdown from it. UpdateTime runs the countdown each frame
 * and ClaimDailyReward pays the day and moves the cycle on; both go back through RefreshClaim, so
 * the screen follows the store.
 */
#include "engine/SafeRefs.h"
#include "game/rewards/daily/DailyRewardDialogueHandler.h"

#include "game/rewards/GiftCopy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/progress/store/PrefKeys.h"
#include "game/rewards/daily/DailyRewardUI.h"
#include "game/rewards/daily/DailyRewardsHandler.h"
#include "game/ui/layout/HorizontalLayoutGroup.h"
#include "game/rewards/notifications/NotificationsHandler.h"
#include "game/rewards/daily/RewardsTime.h"
#include "game/shell/KELDGameplaySettings.h"

namespace game {

namespace {

// "HH:MM:SS" of a span, its hours component alone (0 to 23), as a clock face shows it.
std::string FormatSpan(double seconds) {
    // Far beyond any countdown; keeps the conversion to an integer defined.
    if (!(seconds < 1e12)) seconds = 1e12;
    // The fraction is dropped, so 3661.9 becomes 3661 and prints as "01:01:01".
    const long long s = static_cast<long long>(seconds);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", (s / 3600) % 24, (s / 60) % 60, s % 60);
    return buf;
}

}  // namespace

void DailyRewardDialogueHandler::OnEnable() {
    Products = &KELDGameplaySettings::getProducts();
    // OnEnable can run again on the same dialogue; without cellsBuilt_ each run would add another
    // set of cells to the row.
    if (AutoDisplayRewards && !cellsBuilt_) {
        cellsBuilt_ = true;
        const int n = static_cast<int>(Rewards.size());
        for (int i = 0; i < n; ++i) {
            auto& day = Rewards[static_cast<size_t>(i)];
            const ProductInfo* info = nullptr;
            // An id outside the product list leaves info null, and Init still runs, so the day
            // keeps its place in the row.
            if (day.Reward == RewardType::Product && day.ProductIdToGive >= 0 &&
                day.ProductIdToGive < static_cast<int>(Products->size()))
                info = &(*Products)[static_cast<size_t>(day.ProductIdToGive)];
            day.Init(info, i, RewardCellsParent.get(),
                     i == n - 1 ? RewardCellPrefabLast : RewardCellPrefab);
        }
    }
    RefreshClaim();
}

void DailyRewardDialogueHandler::RefreshClaim() {
    HoursToCheckBeforeNextReward = KELDGameplaySettings::getHoursToCheckBeforeNextReward();
    engine::LogDebug("Refreshing Claim");
    // This must come before the reads below, because it rewrites DailyRewardToShowNow from the
    // stored date. With no handler in the scene the static version does the same work on the
    // store.
    if (auto* h = runtime().FindObjectOfType<DailyRewardsHandler>())
        h->ForceRefreshDailyRewardScreen();
    else
        DailyRewardsHandler::RefreshDailyRewards();

    auto& prefs = runtime().prefs();
    const int days = static_cast<int>(Rewards.size());
    int next = prefs.GetInt(PrefKeys::NextDailyRewardToShowIndex);
    // A shorter list in a later version, or a hand-edited store: the cycle starts again.
    if (next < 0 || next >= days) {
        if (next != 0 || days == 0)
            engine::LogWarning("Daily reward day " + std::to_string(next) +
                               " is not in the list; the cycle restarts at day 0");
        next = 0;
        prefs.SetInt(PrefKeys::NextDailyRewardToShowIndex, 0);
    }
    CurrentDailyRewardToShowIndex = prefs.GetInt(PrefKeys::DailyRewardToShowNow);
    // The refresh above copied the next day into this value before the range check, so both can be
    // out of range together. With a list cut from 7 days to 5 and a stored 6, next has just become
    // 0 and this becomes 0 too. An empty list gives -1, which leads to the countdown branch.
    if (CurrentDailyRewardToShowIndex != -1 &&
        (CurrentDailyRewardToShowIndex < 0 || CurrentDailyRewardToShowIndex >= days)) {
        CurrentDailyRewardToShowIndex = days > 0 ? 0 : -1;
        prefs.SetInt(PrefKeys::DailyRewardToShowNow, CurrentDailyRewardToShowIndex);
    }
    if (CurrentDailyRewardToShowIndex != -1)
        engine::LogDebug("Show Daily Reward On Day" +
                         std::to_string(CurrentDailyRewardToShowIndex));

    // Hidden first because MarkAsClaim shows it again only when a day is due; otherwise it would
    // stay lit on the day just claimed.
    if (auto* glow = ClaimObjectGlow.get()) glow->SetActive(false);
    for (int i = 0; i < days; ++i) {
        auto* ui = Rewards[static_cast<size_t>(i)].UI.get();
        if (!ui) continue;
        // Days before next are the claimed ones of this cycle. With next at 2 and due, cells 0 and
        // 1 turn grey, cell 2 reads "Today" and cell 3 reads "Day 4".
        if (i < next) {
            ui->MarkAsAlreadyClaimed();
            engine::SetActive(ui->Claimed, true);
        } else {
            // A new cycle, or the day that was today: the claimed look of before is undone.
            ui->MarkAsToClaimInFuture();
            engine::SetActive(ui->Claimed, false);
            engine::SetText(ui->Heading, "Day " + std::to_string(i + 1));
        }
        // Comes after the branch above, since today's look replaces the white colour and the "Day"
        // heading that branch has just set.
        if (i == CurrentDailyRewardToShowIndex) ui->MarkAsClaim(ClaimObjectGlow.get());
    }
    const int k = std::min(next, days);
    engine::LogDebug("All Rewards Before Day Are Claimed" + std::to_string(next));

    if (CurrentDailyRewardToShowIndex == -1) {
        // The countdown restarts from the stored date, so time spent with the dialogue closed
        // counts as well; UpdateTime then adds the frame times to it.
        const float since =
            static_cast<float>(rewardstime::SecondsSince(prefs.GetString(PrefKeys::LastSavedTime)));
        SecondsElapsed = since;
        SecondsSinceLastLaunch = since;
        engine::SetActive(NoClaim, true);
        engine::SetActive(Claim, false);
    } else {
        engine::SetActive(NoClaim, false);
        engine::SetActive(Claim, true);
    }
    ScrollRow(k);
}

// Places the row sideways within its parent, whose width is v. Without a parent rectangle v stays
// 0, so a row with any width takes the scrolling formula.
void DailyRewardDialogueHandler::ScrollRow(int claimedDays) {
    auto* row = RewardCellsParent.get();
    if (!row) return;
    auto* layout = row->GetComponent<HorizontalLayoutGroup>();
    const float spacing = layout ? layout->spacing : 0;
    const float step = spacing + RewardCellWidth;
    float v = 0;
    if (auto* parent = row->transform().parent())
        if (auto* r = parent->gameObject().GetComponent<engine::RectTransform>())
            v = r->sizeDelta.x;
    // The whole week when it fits the view, centred; only a longer row scrolls the first day
    // still to claim to the middle.
    float content = 0;
    int cells = 0;
    for (engine::Transform* child : row->transform().children())
        if (child->gameObject().activeSelf())
            if (auto* r = child->gameObject().GetComponent<engine::RectTransform>()) {
                // Real widths are summed here, so a last cell of another size counts correctly,
                // while step assumes the width of the ordinary cell.
                content += r->sizeDelta.x;
                ++cells;
            }
    if (cells > 1) content += spacing * static_cast<float>(cells - 1);
    // With spacing 10 and cells of 100 in a view of 500, four cells take 430 and start at 35. Ten
    // cells take 1090 and do not fit; after 3 claimed days x is -330 - 55 + 250 = -135, which puts
    // the middle of the fourth cell (385 along the row) at 250, the middle of the view.
    const float x = cells > 0 && content <= v
                        ? (v - content) / 2
                        : -(step * static_cast<float>(claimedDays)) - step / 2 + v / 2;
    if (auto* r = row->GetComponent<engine::RectTransform>()) r->anchoredPosition.x = x;
    auto p = row->transform().localPosition();
    row->transform().set_localPosition({x, p.y, p.z});
}

void DailyRewardDialogueHandler::UpdateTime() {
    // While a day is waiting to be claimed there is nothing to count down, and the elapsed time is
    // left alone.
    if (CurrentDailyRewardToShowIndex != -1) return;
    SecondsElapsed += runtime().time().deltaTime;
    // A limit of 24 hours is 86400 seconds; with 82739 elapsed, 3661 remain and the display reads
    // "01:01:01".
    const double remaining = static_cast<double>(HoursToCheckBeforeNextReward) * 3600.0 -
                             static_cast<double>(SecondsElapsed);
    if (remaining <= 0) {
        auto& prefs = runtime().prefs();
        prefs.SetInt(PrefKeys::DailyRewardToShowNow,
                     prefs.GetInt(PrefKeys::NextDailyRewardToShowIndex));
        // RefreshClaim works the claimable day out again from the stored date, so that date has
        // the last word. If it does not yet put the wait over the limit, the day goes back to -1,
        // SecondsElapsed is set anew and the countdown goes on.
        RefreshClaim();
        return;
    }
    if (auto* t = TimeDisplay.get()) t->text = FormatSpan(remaining);
}

void DailyRewardDialogueHandler::ClaimDailyReward() {
    const int days = static_cast<int>(Rewards.size());
    const int today = CurrentDailyRewardToShowIndex;
    // Claimed already (a second press in the same frame) or nothing due: nothing to pay.
    if (today < 0 || today >= days) {
        engine::LogDebug("No daily reward to claim");
        return;
    }
    auto& prefs = runtime().prefs();
    // The date, the next day and the payment are written in this one frame, so the store
    // commits them together: a crash keeps all three or none.
    prefs.SetString(PrefKeys::LastSavedTime, rewardstime::NowText());
    const int next = prefs.GetInt(PrefKeys::NextDailyRewardToShowIndex);
    // Moves to the following day and wraps after the last: in a list of 7, index 5 gives 6 and
    // index 6 gives 0. A stored index below 0 also gives 0.
    prefs.SetInt(PrefKeys::NextDailyRewardToShowIndex, next >= 0 && next + 1 < days ? next + 1 : 0);
    // The local copy in today still names the day to pay; the member is cleared first so that
    // another call finds nothing due.
    CurrentDailyRewardToShowIndex = -1;
    const std::string given = Rewards[static_cast<size_t>(today)].GiveReward();
    if (auto* t = ClaimResultText.get()) {
        t->text = GiftForPlayer(given);
        t->gameObject().SetActive(true);
    }
    runtime().time().timeScale = 1;
    // The claim date is now a moment old, so with a limit above zero this finds nothing due and
    // swaps the claim button for the countdown.
    RefreshClaim();
    ScheduleDailyRewardNotification();
}

void DailyRewardDialogueHandler::ScheduleDailyRewardNotification() {
    // Before the privacy question is settled the notifications have not started, and a claim
    // must not start them.
    if (!NotificationsHandler::Exists()) {
        engine::LogDebug("Notifications not started; no daily reward reminder scheduled");
        return;
    }
    double hours = KELDGameplaySettings::getHoursToCheckBeforeNextReward();
    // Rounding a value that is not finite has no defined result, so such a setting becomes 24
    // hours. The clamp turns a negative wait into "now" and keeps the largest at 3.6e9 seconds,
    // well inside 64 bits.
    if (!std::isfinite(hours)) hours = 24;
    hours = std::clamp(hours, 0.0, 1e6);
    const auto delivery =
        runtime().Now().AddSeconds(static_cast<int64_t>(std::llround(hours * 3600.0)));
    NotificationsHandler::Instance().ScheduleDailyRewardNotificationAtTime(delivery);
}

void DailyRewardDialogueHandler::CloseButtonPressed() {
    // Closing sets normal speed whatever the scale was before, just as claiming does.
    runtime().time().timeScale = 1;
    runtime().Destroy(&gameObject());
}

const engine::OperationTable* DailyRewardDialogueHandler::Operations() const {
    // Built on the first call and kept for the life of the process, so the returned pointer stays
    // valid.
    static const auto table =
        engine::OperationTable()
            .Add("ClaimDailyReward", &DailyRewardDialogueHandler::ClaimDailyReward)
            .Add("CloseButtonPressed", &DailyRewardDialogueHandler::CloseButtonPressed)
            .Add("RefreshClaim", &DailyRewardDialogueHandler::RefreshClaim);
    return &table;
}

}  // namespace game
