#pragma once
// Decides when to ask the player to rate the app: hours since a start point, launches, and
// counted game events. One persistent instance per process, on the app's first scene.
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace game {

enum class ConditionType : int { AND = 0, OR = 1 };
enum class RatingDialogueType : int {
    None = 0,
    DayBased = 1,
    LaunchCountBased = 2,
    EventBaseds = 3
};
const char* ToString(RatingDialogueType t);

struct RateEvent {
    std::string RateEventName;
    int RateEventLimit = 0;
};

class RatingSystem : public engine::Component {
public:
    int OnLaunchDayLimit = 4;  // hours, despite the name
    int OnLaunchDayReminder = 6;
    int OnLaunchLaunchLimit = 6;
    int OnLaunchLaunchReminder = 12;
    ConditionType LaunchConditionType = ConditionType::OR;
    std::vector<RateEvent> RatingEvents;
    float HoursSinceLastLaunch = 0;
    float HoursSinceDayBasedRatingStarted = 0;
    int LaunchCount = 0;
    engine::Template RatingDialoguePrefab;
    engine::Ref<engine::GameObject> RatingDialogueInstance;

    // The live instance; nullptr when there is none.
    static RatingSystem* Instance();
    // EventDidOccur on the live instance; nothing without one.
    static void ReportEvent(const std::string& eventName);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void EventDidOccur(const std::string& eventName);
    RatingDialogueType TestLaunchConditions();
    void ResetDayBasedRatingTimeStart();
    void ResetLaunchCount();
    void ResetEventWithEventName(const std::string& name);
    void StartDayBasedRatingRemindMeLatter();
    void StartLaunchCountRemindMeLatter();
    void StopDayBasedRatingRemindMeLatter();
    void StopLaunchCountRemindMeLatter();
    void StopDayBasedRatingRemindMeLatterAndReset();
    void StopLaunchCountRemindMeLatterAndReset();
    const engine::OperationTable* Operations() const override;

private:
    void ShowRatingUnconditionaly();
    void SetPromptType(RatingDialogueType t);
    bool destroyedAsCopy_ = false;
};

}  // namespace game
