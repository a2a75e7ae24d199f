/*
 * Decides from the stored claim date whether a daily reward is due, records the claimable day in
 * the preference store and opens the dialogue. RefreshDailyRewards does the deciding and touches
 * only shared state, so the dialogue can call it without a handler. Start opens the dialogue by
 * itself when the check says so, and the button opens it whatever the check says.
 */
#include "game/rewards/daily/DailyRewardsHandler.h"

#include "game/ads/AdsState.h"
#include "game/progress/store/PrefKeys.h"
#include "game/rewards/daily/DailyRewardDialogueHandler.h"
#include "game/rewards/daily/RewardsTime.h"
#include "game/shell/KELDGameplaySettings.h"

namespace game {

bool DailyRewardsHandler::RefreshDailyRewards() {
    auto& prefs = engine::RT().prefs();
    const float limit = KELDGameplaySettings::getHoursToCheckBeforeNextReward();
    // open and due are separate: this setting can bring up the dialogue with nothing to claim, in
    // which case it shows the countdown.
    bool open = KELDGameplaySettings::getAlwaysShowDailyRewardOnStart();
    if (open) engine::LogDebug("Show DailyReward Dialogue");
    const std::string last = prefs.GetString(PrefKeys::LastSavedTime);
    bool due = false;
    // No date means nothing has been claimed yet, so the cycle begins at day 0 and is due at once.
    if (last.empty()) {
        engine::LogDebug("Show DailyReward Dialogue 2");
        prefs.SetInt(PrefKeys::NextDailyRewardToShowIndex, 0);
        open = true;
        due = true;
    } else {
        // A date that does not parse yields 63.9e9 seconds, or 17.75 million hours, and so counts
        // as due. A clock set back yields negative hours, which do not.
        const float hours = static_cast<float>(rewardstime::SecondsSince(last)) / 60.0f / 60.0f;
        if (hours > limit) {
            engine::LogDebug("Show DailyReward Dialogue 3");
            open = true;
        }
        // Strictly more than the limit: at exactly 24 hours with a limit of 24 the reward is not
        // due yet.
        due = hours > limit;
    }
    // Cleared before the test so that a day left from an earlier check cannot stay claimable.
    prefs.SetInt(PrefKeys::DailyRewardToShowNow, -1);
    if (due)
        prefs.SetInt(PrefKeys::DailyRewardToShowNow,
                     prefs.GetInt(PrefKeys::NextDailyRewardToShowIndex));
    AdsState::Get().DailyRewardCheck = true;
    return open;
}

bool DailyRewardsHandler::ForceRefreshDailyRewardScreen() {
    HoursToCheckBeforeNextReward = KELDGameplaySettings::getHoursToCheckBeforeNextReward();
    const bool open = RefreshDailyRewards();
    // Read after the refresh, which may have put the index back to 0.
    NextDailyRewardToShowIndex = runtime().prefs().GetInt(PrefKeys::NextDailyRewardToShowIndex);
    return open;
}

void DailyRewardsHandler::ShowDailyRewardScreen() {
    // One dialogue at a time: the open one shows what is claimable now.
    if (auto* open = DailyRewardDialogueInstance.get()) {
        if (auto* d = open->GetComponent<DailyRewardDialogueHandler>()) d->RefreshClaim();
        return;
    }
    if (!DailyRewardDialoguePrefab) {
        engine::LogError("Daily reward dialogue template is not set");
        return;
    }
    DailyRewardDialogueInstance = runtime().Instantiate(DailyRewardDialoguePrefab);
}

void DailyRewardsHandler::ShowDailyRewardScreenButtonPressed() {
    ForceRefreshDailyRewardScreen();
    ShowDailyRewardScreen();
}

void DailyRewardsHandler::Start() {
    if (!KELDGameplaySettings::getDailyRewardsAllowed()) {
        runtime().Destroy(&gameObject());
        return;
    }
    // Any refresh sets this flag, so a handler started later in the run does not open the dialogue
    // again.
    if (AdsState::Get().DailyRewardCheck) return;
    if (ForceRefreshDailyRewardScreen()) {
        engine::LogDebug("Showing Daily Reward");
        ShowDailyRewardScreen();
    }
}

const engine::OperationTable* DailyRewardsHandler::Operations() const {
    static const auto table =
        engine::OperationTable()
            .Add("ShowDailyRewardScreen", &DailyRewardsHandler::ShowDailyRewardScreen)
            .Add("ShowDailyRewardScreenButtonPressed",
                 &DailyRewardsHandler::ShowDailyRewardScreenButtonPressed);
    return &table;
}

}  // namespace game
