// The mission countdown: its ticks and the "TimesUp" message, the clock text, the hurry notice
// with its start-up block, and pausing and resuming.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/gameplay/Timer.h"
#include "tests/game/gameplay/ZoneFixture.h"

namespace {

using zonetest::ZoneMission;

// rt is declared before m because m is built from it, and members are constructed in order of
// declaration and destroyed in reverse.
struct Countdown {
    engine::Runtime rt;
    ZoneMission m{rt};
    game::Timer* timer = nullptr;
    engine::GameObject* hurry = nullptr;
    engine::Text* clock = nullptr;

    Countdown() {
        engine::Runtime::BuildScope build(rt);
        auto* o = rt.CreateObject("Timer");
        timer = o->AddComponent<game::Timer>();
        clock = rt.CreateObject("Clock")->AddComponent<engine::Text>();
        hurry = rt.CreateObject("Hurry");
        timer->TimerText = clock;
        timer->HurryText = hurry;
        // The timer gets the controller's game object as the target of its message; the mission's
        // timesUp screen coming on is how the tests see that the message arrived.
        timer->gController = &m.gp->gameObject();
        // ResetTimer goes back to this value, which the pause test relies on.
        timer->MaxTime = 500;
    }
    // Runs the set-up frame; the countdown is then started by the test.
    void Begin() { rt.Step(1.0f / 60); }
    void Step() { rt.Step(1.0f / 60); }
    bool timesUpShown() const { return m.timesUp->activeSelf(); }
};

// A tick takes 7 off the value and ticks are 7/60 s apart, so 120 - 17 * 7 = 1 is still above zero
// and the 18th tick lands on -6.
TEST(MissionTimer, From120ItReachesOneAfter17TicksAndSendsTimesUpAtThe18th) {
    Countdown c;
    c.Begin();
    c.timer->StartTimer(120);
    EXPECT_TRUE(c.m.log->Contains(engine::LogLevel::Error, "120"));
    std::vector<float> ticks;
    const double start = c.rt.time().time;
    double seventeenthAt = 0;
    float last = c.timer->CurrentTime;
    // The five-second limit makes a stuck countdown fail at the size check below instead of
    // looping on; 18 ticks need only about 2.1 s.
    while (ticks.size() < 18 && c.rt.time().time - start < 5) {
        c.Step();
        // Ticks are recognised by a change of value, since several frames pass between two of
        // them.
        if (c.timer->CurrentTime == last) continue;
        last = c.timer->CurrentTime;
        ticks.push_back(last);
        if (ticks.size() == 17) {
            seventeenthAt = c.rt.time().time - start;
            EXPECT_FALSE(c.timesUpShown());
        }
    }
    ASSERT_EQ(ticks.size(), 18u);
    EXPECT_EQ(ticks[0], 113.0f);
    EXPECT_EQ(ticks[16], 1.0f);
    // The 17th tick is due at about 1.983 s but can only be seen at the end of a frame, hence the
    // tolerance of one frame.
    EXPECT_NEAR(seventeenthAt, 17 * 7.0 / 60, 1.0 / 60 + 1e-6);
    EXPECT_EQ(ticks[17], -6.0f);
    EXPECT_TRUE(c.timesUpShown());
    EXPECT_TRUE(c.m.log->Contains("Time's Up . . . . .. . . . .  ."));
    EXPECT_FLOAT_EQ(c.rt.time().timeScale, 0.000001f);
    // isRunning stays true after the end although no tick is scheduled any more, so it cannot be
    // used to tell whether the countdown has finished.
    EXPECT_TRUE(c.timer->isRunning);
    EXPECT_FALSE(c.timer->IsInvoking("TimerTick"));
}

// The value is tested in the tick and not at the start, so even -30 waits 7/60 s and first drops
// to -37. Two steps follow the six because rounding may push the tick into the eighth frame; no
// second tick can follow, as the finish stops them.
TEST(MissionTimer, AStartAtOrBelowZeroSendsTimesUpOnlyAtTheFirstTick) {
    for (float from : {0.0f, -30.0f}) {
        Countdown c;
        c.Begin();
        c.timer->StartTimer(from);
        for (int i = 0; i < 6; ++i) c.Step();  // 6/60 s: before the first tick
        EXPECT_FALSE(c.timesUpShown()) << from;
        c.Step();
        c.Step();
        EXPECT_TRUE(c.timesUpShown()) << from;
        EXPECT_EQ(c.timer->CurrentTime, from - 7) << from;
    }
}

// The checkpoint flag adds the seconds to hours and minutes. 90000 s is one day and one hour, and
// only the hour is shown. For -3725 each part has its own minus sign. 59.9996 is rounded to a full
// minute before it is split into parts, and values that are not a number or are far too large give
// zeros.
TEST(MissionTimer, ClockTextDropsWholeDaysAndKeepsMinusSigns) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float value;
        bool checkpoint;
        const char* text;
    } cases[] = {
        {3725, false, "01:02"},      {3725, true, "01:02:05"},     {90000, false, "01:00"},
        {90000, true, "01:00:00"},   {0, true, "00:00:00"},        {-6, true, "00:00:-06"},
        {-6, false, "00:00"},        {-3725, true, "-01:-02:-05"}, {59.9996f, true, "00:01:00"},
        {1.0004f, true, "00:00:01"}, {nan, true, "00:00:00"},      {1e30f, true, "00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::Timer::FormatClock(c.value, c.checkpoint), c.text)
            << c.value << (c.checkpoint ? " checkpoint" : "");

    Countdown c;
    c.timer->isCheckPointFormat = true;
    c.Begin();
    c.timer->StartTimer(3725);
    // StartTimer writes the clock text itself, before any frame has run: 3725 s is 1 h, 2 min and
    // 5 s.
    EXPECT_EQ(c.clock->text, "01:02:05");
    c.Step();
    EXPECT_EQ(c.timer->formatedTime, "01:02:05");
    // CurrentTimeSeconds holds the value divided by 60, about 62.08 here. One frame is too short
    // for a tick, so the value is still 3725.
    EXPECT_FLOAT_EQ(c.timer->CurrentTimeSeconds, 3725.0f / 60);
}

// The window runs from 700 down to just above 650. From 1000 the 43rd tick gives 699, after about
// 5.02 s, so the start-up block is over by the time the value gets there.
TEST(MissionTimer, HurryNoticeShowsFromTheFirstValueInItsWindowForFiveSecondsOnly) {
    Countdown c;
    c.Begin();
    c.timer->StartTimer(1000);
    // The clock refresh runs before the frame's ticks, so the frame that shows the notice is
    // judging the value the previous frame ended with.
    std::vector<float> seen{c.timer->CurrentTime};
    double shownAt = -1;
    while (c.rt.time().time < 10 && shownAt < 0) {
        c.Step();
        if (c.hurry->activeSelf()) shownAt = c.rt.time().time;
        seen.push_back(c.timer->CurrentTime);
    }
    ASSERT_GT(shownAt, 0);
    ASSERT_GE(seen.size(), 3u);
    // The last entry is the value after the frame that showed the notice, the one before it is
    // what that frame judged, and the third from the end must still be above the window (706, then
    // 699).
    const float judged = seen[seen.size() - 2], before = seen[seen.size() - 3];
    EXPECT_GT(before, 700.0f);
    EXPECT_LE(judged, 700.0f);
    EXPECT_GT(judged, 650.0f);
    while (c.rt.time().time < shownAt + 4.9) c.Step();
    EXPECT_TRUE(c.hurry->activeSelf());
    bool cameBack = false;
    // Twelve more seconds carry the countdown past its end, since 1000 takes 143 ticks or about
    // 16.7 s, so the notice is watched through the finish as well.
    for (int i = 0; i < 60 * 12; ++i) {
        c.Step();
        if (c.rt.time().time > shownAt + 5.1 && c.hurry->activeSelf()) cameBack = true;
    }
    EXPECT_FALSE(cameBack);
    EXPECT_FALSE(c.hurry->activeSelf());
}

TEST(MissionTimer, TheFirstFiveSecondsBlockTheNoticeUnlessTheValueIsAboveTheWindow) {
    {
        // A paused countdown still refreshes its clock, so the value sits in the window.
        Countdown c;
        c.Begin();
        c.timer->StartTimer(690);
        c.timer->PauseTimer();
        while (c.rt.time().time < 4.9) c.Step();
        // 690 is inside the window from the start, yet the notice stays hidden until five seconds
        // have passed; 4.9 and 5.1 bracket that moment.
        EXPECT_FALSE(c.hurry->activeSelf());
        while (c.rt.time().time < 5.1) c.Step();
        EXPECT_TRUE(c.hurry->activeSelf());
    }
    {
        Countdown c;
        c.Begin();
        c.timer->StartTimer(750);
        c.timer->PauseTimer();
        c.Step();
        EXPECT_FALSE(c.timer->isHurry);
        // One refresh at 750, above the window, has left isHurry false, so a value put into the
        // window by hand shows the notice at once, long before five seconds are up.
        c.timer->CurrentTime = 690;
        c.Step();
        EXPECT_TRUE(c.hurry->activeSelf());
        EXPECT_LT(c.rt.time().time, 1.0);
    }
}

TEST(MissionTimer, PauseAndResumeContinueFromTheSameValueButAFinishedCountdownStaysFinished) {
    Countdown c;
    c.Begin();
    c.timer->StartTimer(120);
    for (int i = 0; i < 30; ++i) c.Step();
    c.timer->PauseTimer();
    EXPECT_FALSE(c.timer->isRunning);
    const float held = c.timer->CurrentTime;
    EXPECT_LT(held, 120.0f);
    for (int i = 0; i < 120; ++i) c.Step();
    EXPECT_EQ(c.timer->CurrentTime, held);
    c.timer->ResumeTimer();
    // Eight frames hold exactly one tick: it is due after seven, with one spare for rounding, and
    // the next would need fourteen.
    for (int i = 0; i < 8; ++i) c.Step();
    EXPECT_EQ(c.timer->CurrentTime, held - 7);

    c.timer->ResetTimer();
    EXPECT_EQ(c.timer->CurrentTime, 500.0f);
    EXPECT_TRUE(c.timer->isRunning);

    // The next tick takes 3 to -4 and so finishes the countdown, with the time scale cut to almost
    // nothing.
    c.timer->CurrentTime = 3;
    for (int i = 0; i < 10; ++i) c.Step();
    ASSERT_TRUE(c.timesUpShown());
    // Time has to flow again here, or the check that ResumeTimer does nothing would pass merely
    // because no tick could come due.
    c.rt.time().timeScale = 1;
    const size_t timesUpLines = c.m.log->Count("Time's Up");
    c.timer->ResumeTimer();
    for (int i = 0; i < 60; ++i) c.Step();
    EXPECT_EQ(c.timer->CurrentTime, -4.0f);
    EXPECT_EQ(c.m.log->Count("Time's Up"), timesUpLines);

    // Unlike ResumeTimer, StartTimer does revive a finished countdown: 14 - 7 = 7 after one tick.
    c.timer->StartTimer(14);
    for (int i = 0; i < 8; ++i) c.Step();
    EXPECT_EQ(c.timer->CurrentTime, 7.0f);
}

// StartTimer and ResumeTimer must both refuse; IsInvoking is checked as well so that no scheduled
// tick is left behind by the refused start.
TEST(MissionTimer, ANonPositiveIntervalRefusesToStart) {
    for (float interval : {0.0f, -7.0f}) {
        Countdown c;
        c.timer->Interval = interval;
        c.Begin();
        c.timer->StartTimer(120);
        EXPECT_FALSE(c.timer->isRunning) << interval;
        EXPECT_FALSE(c.timer->IsInvoking("TimerTick")) << interval;
        EXPECT_TRUE(c.m.log->Contains(engine::LogLevel::Error, "Interval")) << interval;
        c.timer->ResumeTimer();
        EXPECT_FALSE(c.timer->isRunning) << interval;
    }
}

}  // namespace
