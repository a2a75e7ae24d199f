#include "game/gameplay/Timer.h"

#include <cmath>
#include <cstdint>

#include "engine/Text.h"
#include "game/gameplay/GameplayHelpers.h"

namespace game {

namespace {
constexpr float kUnitsPerSecond = 60.0f;
constexpr float kHurryFrom = 650.0f;  // exclusive
constexpr float kHurryTo = 700.0f;    // inclusive
constexpr float kHurryShownFor = 5.0f;
constexpr float kHurryBlockedFor = 5.0f;

// Whole milliseconds, rounded half away from zero; a value beyond any clock (or NaN) reads as
// zero rather than overflowing the conversion.
int64_t ClockMillis(float value) {
    double ms = static_cast<double>(value) * 1000.0;
    ms = ms >= 0 ? std::floor(ms + 0.5) : std::ceil(ms - 0.5);
    if (!(std::fabs(ms) < 9.0e15)) ms = 0;
    return static_cast<int64_t>(ms);
}

// The clock text is a function of this: whole seconds, or whole minutes in the short form
// (truncating division, as FormatClock's components).
int64_t ShownUnits(float value, bool checkPointFormat) {
    return ClockMillis(value) / (checkPointFormat ? 1000 : 60000);
}

// A clock component padded to two digits; a negative one keeps its minus sign ("-06").
std::string D2(int64_t v) {
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return v < 0 ? "-" + digits : digits;
}
}  // namespace

void Timer::Start() {
    gameplay::SetActive(HurryText, false);
    StopTimer();
    isHurry = true;
    Invoke("EndHurryBlock", kHurryBlockedFor);
}

void Timer::EndHurryBlock() {
    isHurry = false;
}

bool Timer::ScheduleTick() {
    if (!(Interval > 0)) {
        engine::LogError("Timer Interval " + engine::text::FormatFloat(Interval) +
                         " is not positive: the countdown does not run");
        return false;
    }
    const float period = Interval / kUnitsPerSecond;
    InvokeRepeating("TimerTick", period, period);
    return true;
}

void Timer::StartTimer(float startTime) {
    if (isRunning) CancelInvoke("TimerTick");
    if (!ScheduleTick()) {
        isRunning = false;
        return;
    }
    CurrentTime = startTime;
    isRunning = true;
    engine::LogRoutineError(engine::text::FormatFloat(startTime));
    ShowClock(true);
}

void Timer::StopTimer() {
    if (!isRunning) return;
    CancelInvoke("TimerTick");
    isRunning = false;
}

void Timer::PauseTimer() {
    StopTimer();
}

void Timer::ResumeTimer() {
    if (isRunning) return;
    if (ScheduleTick()) isRunning = true;
}

void Timer::ResetTimer() {
    CurrentTime = MaxTime;
}

void Timer::TimerTick() {
    CurrentTime -= Interval;
    TimeOver();
}

void Timer::TimeOver() {
    if (!(CurrentTime <= 0)) return;
    engine::LogDebug("Time's Up . . . . .. . . . .  .");
    // Still counted as running, so only a fresh start can bring a finished countdown back.
    CancelInvoke("TimerTick");
    if (auto* target = gController.get()) target->SendMessage("TimesUp");
}

void Timer::HideHurry() {
    gameplay::SetActive(HurryText, false);
    isHurry = false;
}

void Timer::Update() {
    CurrentTimeSeconds = CurrentTime / kUnitsPerSecond;
    ShowClock(false);
}

void Timer::ShowClock(bool always) {
    if (CurrentTime > kHurryFrom && CurrentTime <= kHurryTo && !isHurry) {
        isHurry = true;
        gameplay::SetActive(HurryText, true);
        Invoke("HideHurry", kHurryShownFor);
    } else if (CurrentTime > kHurryTo && isHurry) {
        HideHurry();
    }
    // The text changes a few times a second at most; formatting it every frame was a string
    // built and compared for nothing.
    const int64_t shown = ShownUnits(CurrentTime, isCheckPointFormat);
    engine::Text* text = TimerText.get();
    if (!always && shown_ && shown == shownUnits_ && isCheckPointFormat == shownCheckPoint_ &&
        text == shownOn_)
        return;
    shown_ = true;
    shownUnits_ = shown;
    shownCheckPoint_ = isCheckPointFormat;
    shownOn_ = text;
    formatedTime = FormatClock(CurrentTime, isCheckPointFormat);
    gameplay::SetText(TimerText, formatedTime);
}

std::string Timer::FormatClock(float value, bool checkPointFormat) {
    const int64_t total = ClockMillis(value);
    // Truncating division keeps the sign on every component, and whole days are dropped.
    const int64_t hours = total / 3600000 % 24;
    const int64_t minutes = total / 60000 % 60;
    const int64_t seconds = total / 1000 % 60;
    if (checkPointFormat) return D2(hours) + ":" + D2(minutes) + ":" + D2(seconds);
    return D2(hours) + ":" + D2(minutes);
}

const engine::OperationTable* Timer::Operations() const {
    static const auto table = engine::OperationTable()
                                  .Add("StartTimer", &Timer::StartTimer)
                                  .Add("StopTimer", &Timer::StopTimer)
                                  .Add("PauseTimer", &Timer::PauseTimer)
                                  .Add("ResumeTimer", &Timer::ResumeTimer)
                                  .Add("ResetTimer", &Timer::ResetTimer)
                                  .Add("TimeOver", &Timer::TimeOver)
                                  .Add("HideHurry", &Timer::HideHurry)
                                  .Add("TimerTick", &Timer::TimerTick)
                                  .Add("EndHurryBlock", &Timer::EndHurryBlock);
    return &table;
}

}  // namespace game
