/*
 * Counts launches, elapsed hours and named events in the preference store, and opens a rating
 * dialogue when one of the limits is reached. Awake registers the single instance and gives the
 * ads state a hook for events. Start then measures the hours, counts this launch and tests both
 * launch conditions, while EventDidOccur handles events whenever they are reported. The reset and
 * remind-me-later methods write only to the store, so their effect on the launch conditions shows
 * at the next Start. A dialogue has to be created before its type can be set.
 */
#include "game/rewards/rating/RatingSystem.h"

#include <limits>

#include "game/ads/AdsState.h"
#include "game/progress/store/PrefKeys.h"
#include "game/rewards/rating/RatingDialogueHandler.h"
#include "game/rewards/daily/RewardsTime.h"

namespace game {

namespace {

// Kept in the runtime's state so that static callers can find the instance. Awake fills it, and
// OnDestroy empties it only for the object registered here.
struct RatingState {
    engine::Ref<RatingSystem> instance;
};

// Dividing by 3600.0 keeps the fraction: 5400 seconds become 1.5 hours.
float HoursSince(const std::string& text) {
    return static_cast<float>(rewardstime::SecondsSince(text) / 3600.0);
}

}  // namespace

const char* ToString(RatingDialogueType t) {
    switch (t) {
        case RatingDialogueType::None:
            return "None";
        case RatingDialogueType::DayBased:
            return "DayBased";
        case RatingDialogueType::LaunchCountBased:
            return "LaunchCountBased";
        case RatingDialogueType::EventBaseds:
            return "EventBaseds";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    return "None";
}

RatingSystem* RatingSystem::Instance() {
    return engine::RT().State<RatingState>().instance.get();
}

void RatingSystem::ReportEvent(const std::string& eventName) {
    if (auto* r = Instance()) r->EventDidOccur(eventName);
}

void RatingSystem::Awake() {
    auto& slot = runtime().State<RatingState>().instance;
    // A later copy removes itself before it touches the slot or the event hook, so the first
    // instance keeps its registration.
    if (slot && slot.get() != this) {
        engine::LogDebug("Destroying" + gameObject().name());
        // Set before the destroy call, so that OnDestroy already sees it if it runs within that
        // call.
        destroyedAsCopy_ = true;
        runtime().DestroyImmediate(&gameObject());
        return;
    }
    engine::LogDebug("Assigning Gameobject");
    transform().SetParent(nullptr);
    slot = this;
    runtime().DontDestroyOnLoad(&gameObject());
    engine::LogDebug(gameObject().name());
    engine::LogDebug("Instance " + gameObject().name());
    // Captures no pointer: ReportEvent looks the instance up at the time of the call, so a late
    // event finds either a live object or none.
    AdsState::Get().ratingEventDidOccur = [](const std::string& name) { ReportEvent(name); };
}

void RatingSystem::OnDestroy() {
    if (destroyedAsCopy_) return;
    if (runtime().State<RatingState>().instance.get() == this) {
        runtime().State<RatingState>().instance = nullptr;
        AdsState::Get().ratingEventDidOccur = nullptr;
    }
}

// The time is read once, so on a first launch the day-based start and the last launch time are
// stored with the same value.
void RatingSystem::Start() {
    auto& prefs = runtime().prefs();
    const std::string now = rewardstime::NowText();
    const std::string lastLaunch = prefs.GetString(PrefKeys::LastLaunchTime);
    const std::string dayStart = prefs.GetString(PrefKeys::DayBasedRatingTimeStart);
    engine::LogDebug("Last Saved Time" + lastLaunch);
    // No stored time means a first launch. Both hour fields then keep their initial 0, and the
    // day-based period starts now.
    if (lastLaunch.empty()) {
        engine::LogDebug("Game Is Launching For The First Time");
        prefs.SetString(PrefKeys::DayBasedRatingTimeStart, now);
    } else {
        HoursSinceLastLaunch = HoursSince(lastLaunch);
        HoursSinceDayBasedRatingStarted = HoursSince(dayStart);
    }
    engine::LogDebug("Hours Since Last Launch" + std::to_string(HoursSinceLastLaunch));
    engine::LogDebug("Hours Since HoursSinceDayBasedRatingStarted" +
                     std::to_string(HoursSinceDayBasedRatingStarted));
    const int launched = prefs.GetInt(PrefKeys::LaunchedCount);
    // The count stops at the largest int, because adding one more would be signed overflow.
    prefs.SetInt(PrefKeys::LaunchedCount,
                 launched == std::numeric_limits<int>::max() ? launched : launched + 1);
    LaunchCount = prefs.GetInt(PrefKeys::LaunchedCount);
    const RatingDialogueType t = TestLaunchConditions();
    if (t != RatingDialogueType::None) {
        engine::LogDebug("Launch Conditions passed");
        ShowRatingUnconditionaly();
        // Must follow the show call, since the type is written into the dialogue that call
        // creates.
        SetPromptType(t);
    }
    prefs.SetString(PrefKeys::LastLaunchTime, now);
}

// Has side effects: a condition that contributes to a pass also has its stored counter restarted.
// With the default limits and OR, 5 hours and 3 launches give D true (5 >= 4) and L false (3 < 6),
// so the result is DayBased and only the start time is reset. Under AND the same numbers reset
// nothing, and both counters keep growing until they pass together.
RatingDialogueType RatingSystem::TestLaunchConditions() {
    auto& prefs = runtime().prefs();
    const int rd = prefs.GetInt(PrefKeys::DayBasedRatingRemindMeLatterStarted);
    const int rl = prefs.GetInt(PrefKeys::LaunchCountRemindMeLatterStarted);
    const float h = HoursSinceDayBasedRatingStarted;
    const int n = LaunchCount;
    // The stored flag picks the threshold: 0 for the first prompt, 1 for the reminder. Any other
    // value keeps this condition false.
    const bool D = (rd == 0 && h >= static_cast<float>(OnLaunchDayLimit)) ||
                   (rd == 1 && h >= static_cast<float>(OnLaunchDayReminder));
    const bool L =
        (rl == 0 && n >= OnLaunchLaunchLimit) || (rl == 1 && n >= OnLaunchLaunchReminder);
    const bool passed = (LaunchConditionType == ConditionType::AND && D && L) ||
                        (LaunchConditionType == ConditionType::OR && (D || L));
    RatingDialogueType result = RatingDialogueType::None;
    if (passed) {
        if (D) {
            ResetDayBasedRatingTimeStart();
            result = RatingDialogueType::DayBased;
        }
        // Tested second, so when both conditions hold both counters restart and LaunchCountBased
        // is the type returned.
        if (L) {
            ResetLaunchCount();
            result = RatingDialogueType::LaunchCountBased;
        }
    }
    engine::LogDebug("");
    engine::LogDebug(std::string("Testing Launch Conditions") + ToString(result));
    return result;
}

// The event name is itself the preference key of its counter, and names missing from RatingEvents
// are not stored. With a limit of 3, the first two reports store 1 and 2; the third reaches 3,
// stores 0 and asks for the dialogue.
void RatingSystem::EventDidOccur(const std::string& eventName) {
    auto& prefs = runtime().prefs();
    for (const auto& e : RatingEvents) {
        if (e.RateEventName != eventName) continue;
        const int stored = prefs.GetInt(eventName);
        const int c = stored == std::numeric_limits<int>::max() ? stored : stored + 1;
        prefs.SetInt(eventName, c);
        engine::LogDebug("Events Occured " + std::to_string(c) + " Total Events To Occor " +
                         std::to_string(e.RateEventLimit) + " Event Name is " + eventName);
        if (c < e.RateEventLimit) continue;
        // Restarted before the disabled flag is read, so a new round of counting begins whether or
        // not a dialogue opens.
        prefs.SetInt(eventName, 0);
        engine::LogDebug("Showing Event Based Rating Dialogue");
        if (prefs.GetInt(PrefKeys::RatingSystemDisabled) != 1) {
            engine::LogDebug("Showing Event Based Rating");
            ShowRatingUnconditionaly();
        }
        SetPromptType(RatingDialogueType::EventBaseds);
        return;
    }
}

void RatingSystem::ShowRatingUnconditionaly() {
    engine::LogDebug("Showing Rating ");
    if (!RatingDialoguePrefab) return;
    // Under the persistent object, so a prompt opened at launch survives the move to the menu.
    RatingDialogueInstance = runtime().Instantiate(RatingDialoguePrefab, &transform());
}

// Does nothing when there is no dialogue or when it holds no handler.
void RatingSystem::SetPromptType(RatingDialogueType t) {
    if (auto* o = RatingDialogueInstance.get())
        if (auto* h = o->GetComponentInChildren<RatingDialogueHandler>(true)) h->Type = t;
}

void RatingSystem::ResetDayBasedRatingTimeStart() {
    runtime().prefs().SetString(PrefKeys::DayBasedRatingTimeStart, rewardstime::NowText());
}
// LaunchCount keeps this launch's number; only the stored value drops to 0, so the next Start
// counts 1.
void RatingSystem::ResetLaunchCount() {
    runtime().prefs().SetInt(PrefKeys::LaunchedCount, 0);
}
void RatingSystem::ResetEventWithEventName(const std::string& name) {
    runtime().prefs().SetInt(name, 0);
}
// Flag 1 moves the condition to the reminder threshold, by default 6 hours instead of 4, measured
// from now.
void RatingSystem::StartDayBasedRatingRemindMeLatter() {
    ResetDayBasedRatingTimeStart();
    runtime().prefs().SetInt(PrefKeys::DayBasedRatingRemindMeLatterStarted, 1);
}
// With the default of 12, the reminder comes due on the twelfth launch after this call.
void RatingSystem::StartLaunchCountRemindMeLatter() {
    ResetLaunchCount();
    runtime().prefs().SetInt(PrefKeys::LaunchCountRemindMeLatterStarted, 1);
}
// Returns to the first threshold but leaves the start time alone, so hours already passed still
// count. The AndReset variant restarts them too.
void RatingSystem::StopDayBasedRatingRemindMeLatter() {
    runtime().prefs().SetInt(PrefKeys::DayBasedRatingRemindMeLatterStarted, 0);
}
void RatingSystem::StopLaunchCountRemindMeLatter() {
    runtime().prefs().SetInt(PrefKeys::LaunchCountRemindMeLatterStarted, 0);
}
void RatingSystem::StopDayBasedRatingRemindMeLatterAndReset() {
    ResetDayBasedRatingTimeStart();
    StopDayBasedRatingRemindMeLatter();
}
void RatingSystem::StopLaunchCountRemindMeLatterAndReset() {
    ResetLaunchCount();
    StopLaunchCountRemindMeLatter();
}

const engine::OperationTable* RatingSystem::Operations() const {
    // Built on the first call and shared by all instances, so the returned pointer stays valid.
    static const auto table =
        engine::OperationTable()
            .Add("EventDidOccur", &RatingSystem::EventDidOccur)
            .Add("ResetLaunchCount", &RatingSystem::ResetLaunchCount)
            .Add("ResetDayBasedRatingTimeStart", &RatingSystem::ResetDayBasedRatingTimeStart);
    return &table;
}

}  // namespace game
