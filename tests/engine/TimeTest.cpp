#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/Runtime.h"

namespace engine {
namespace {

class StepCounter : public Component {
public:
    int fixedSteps = 0;
    float fixedDelta = -1;
    float updateDelta = -1;
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDelta = runtime().time().deltaTime;
    }
    void Update() override { updateDelta = runtime().time().deltaTime; }
};

struct FixedCase {
    float frame;
    float scale;
    int steps;
};

TEST(Time, PhysicsStepsAreFixedSlicesOfScaledTime) {
    const FixedCase cases[] = {
        {0.1f, 1.0f, 5},   // a long frame holds several steps
        {0.01f, 1.0f, 0},  // a short one holds none
        {0.02f, 1.0f, 1},  //
        {0.04f, 0.5f, 1},  // scaled time decides, not real time
        {0.1f, 0.0f, 0},   // a stopped clock runs no physics
        {5.0f, 1.0f, 10},  // a stall catches up at most maxFixedStepsPerFrame steps
        {-1.0f, 1.0f, 0},  // a negative frame time counts as zero
        {NAN, 1.0f, 0},    //
        {0.1f, NAN, 0},    // a nonsense time scale stops the clock
    };
    for (const auto& c : cases) {
        Runtime rt;
        auto* s = rt.CreateObject("o")->AddComponent<StepCounter>();
        rt.time().timeScale = c.scale;
        rt.Step(c.frame);
        EXPECT_EQ(s->fixedSteps, c.steps) << "frame " << c.frame << " scale " << c.scale;
        if (c.steps > 0) {
            EXPECT_FLOAT_EQ(s->fixedDelta, 0.02f);
        }
    }
}

TEST(Time, ShortFramesAccumulateIntoPhysicsSteps) {
    Runtime rt;
    auto* s = rt.CreateObject("o")->AddComponent<StepCounter>();
    rt.Step(0.01f);
    EXPECT_EQ(s->fixedSteps, 0);
    rt.Step(0.01f);
    EXPECT_EQ(s->fixedSteps, 1);
    // One second at 60 frames a second is fifty steps, give or take the rounding at the edge.
    Runtime rt2;
    auto* s2 = rt2.CreateObject("o")->AddComponent<StepCounter>();
    rt2.Run(1.0f, 60);
    EXPECT_NEAR(s2->fixedSteps, 50, 1);
}

TEST(Time, ScaledAndUnscaledClocksAndFrameCount) {
    Runtime rt;
    auto* s = rt.CreateObject("o")->AddComponent<StepCounter>();
    rt.time().timeScale = 0.25f;
    rt.Step(0.1f);
    rt.Step(0.1f);
    const Time& t = rt.time();
    EXPECT_FLOAT_EQ(t.deltaTime, 0.025f);
    EXPECT_FLOAT_EQ(s->updateDelta, 0.025f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime, 0.1f);
    EXPECT_NEAR(t.time, 0.05, 1e-6);
    EXPECT_NEAR(t.unscaledTime, 0.2, 1e-6);
    EXPECT_NEAR(t.realtimeSinceStartup(), 0.2, 1e-6);
    EXPECT_EQ(t.frameCount, 2);
}

TEST(Time, LocalDateAndTimeComeFromAnInjectableClockThatFollowsRealTime) {
    Runtime rt;
    rt.clock().Set(DateTime::FromCivil(2026, 12, 31, 23, 59, 0, 60), rt.time().unscaledTime);
    rt.time().timeScale = 0;  // the wall clock follows real time, not game time
    rt.Run(90.0f, 10);
    DateTime now = rt.Now();
    EXPECT_EQ(now.ToIso8601(), "2027-01-01T00:00:30+01:00");
    EXPECT_EQ(now.DayOfWeek(), 5);  // a Friday
    rt.clock().AdvanceHours(36);
    EXPECT_EQ(rt.Now().ToIso8601(), "2027-01-02T12:00:30+01:00");
}

TEST(Time, Iso8601TextReadsBackAndNonsenseIsRefused) {
    struct Case {
        const char* text;
        std::optional<const char*> normalised;
    };
    const Case cases[] = {
        {"2026-03-01T08:05:09+05:30", "2026-03-01T08:05:09+05:30"},
        {"2024-02-29T23:59:59-08:00", "2024-02-29T23:59:59-08:00"},
        {"2026-03-01T08:05:09.250Z", "2026-03-01T08:05:09+00:00"},
        {"2026-03-01", "2026-03-01T00:00:00+00:00"},
        {"", std::nullopt},
        {"2026-13-01T00:00:00Z", std::nullopt},
        {"2026-03-01T25:00:00Z", std::nullopt},
        {"2026-03-01T08:05:09+0530", std::nullopt},
        {"2026-03-01T08:05:09Zjunk", std::nullopt},
        {"-026-03-01", std::nullopt},
        {"yesterday", std::nullopt},
        // Shapes that once slipped through: a sign or blank inside a field, year 0, a day the
        // month does not have, an offset no place has, a leap second, a bare decimal point.
        {"\n-02-03-01", std::nullopt},
        {"2026-03-01T08:05:09-99:99", std::nullopt},
        {"2026-03-01T08:05:09+19:00", std::nullopt},
        {"2026-03-01T08:05:09+05:60", std::nullopt},
        {"0000-01-01", std::nullopt},
        {"2026-02-30", std::nullopt},
        {"2025-02-29", std::nullopt},
        {"2026-04-31", std::nullopt},
        {"2026-03-01T08:05:60Z", std::nullopt},
        {"2026-03-01T08:05:09.Z", std::nullopt},
        {"2026-03-01T 8:05:09Z", std::nullopt},
        {"2026-03-+1", std::nullopt},
        {"0001-01-01T00:00:00-12:00", "0001-01-01T00:00:00-12:00"},
        {"9999-12-31T23:59:59+14:00", "9999-12-31T23:59:59+14:00"},
        {"2000-02-29T12:00:00+18:00", "2000-02-29T12:00:00+18:00"},
    };
    for (const auto& c : cases) {
        auto parsed = DateTime::ParseIso8601(c.text);
        ASSERT_EQ(parsed.has_value(), c.normalised.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->ToIso8601(), *c.normalised) << c.text;
        }
    }
    // The same instant in two offsets compares equal.
    EXPECT_EQ(*DateTime::ParseIso8601("2026-03-01T08:00:00+01:00"),
              *DateTime::ParseIso8601("2026-03-01T07:00:00Z"));
}

}  // namespace
}  // namespace engine
