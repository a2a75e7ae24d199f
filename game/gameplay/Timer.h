#pragma once
// The mission countdown. It counts sixty units per second of game time, so a value read as
// seconds runs as a fast game clock: the display moves a minute per second. A short hurry notice
// shows in a fixed window of remaining time, and the end sends "TimesUp" to the controller.
#include <cstdint>
#include <string>

#include "engine/Runtime.h"

namespace game {

class Timer : public engine::Component {
public:
    float MaxTime = 0;
    float CurrentTime = 0;
    float CurrentTimeSeconds = 0;
    float Interval = 7;  // units per tick; a tick comes every Interval / 60 seconds
    std::string formatedTime;
    engine::Ref<engine::Text> TimerText;
    engine::Ref<engine::GameObject> gController;
    engine::Ref<engine::GameObject> HurryText;  // optional
    bool isHurry = false;
    bool isRunning = false;
    bool isCheckPointFormat = false;

    void Start() override;
    void Update() override;

    void StartTimer(float startTime);
    void StopTimer();
    void PauseTimer();
    void ResumeTimer();
    void ResetTimer();
    void TimeOver();
    void HideHurry();
    // The scheduled countdown step.
    void TimerTick();
    // Ends the hurry block of the first seconds of a mission.
    void EndHurryBlock();

    // The clock text of `value` read as seconds: "HH:MM", or "HH:MM:SS" in the checkpoint form.
    static std::string FormatClock(float value, bool checkPointFormat);

    const engine::OperationTable* Operations() const override;

private:
    // Applies the hurry rule and shows the clock text, formatting it only when what it shows
    // changed (or `always`).
    void ShowClock(bool always);
    bool ScheduleTick();
    bool shown_ = false;
    int64_t shownUnits_ = 0;
    bool shownCheckPoint_ = false;
    engine::Text* shownOn_ = nullptr;
};

}  // namespace game
