// Every ease type by its number: it starts at 0 and ends exactly at 1 (punch settles back to
// 0), and the curves have the shapes their names promise.
#include <gtest/gtest.h>

#include <cmath>

#include "kits/tween/EaseType.h"

namespace {

using tween::Ease;
using tween::EaseType;

// Samples the easing functions as plain curves over progress from 0 to 1, with no runtime or
// object involved. The enum's integers and the fallback for numbers out of range are fixed first;
// then come the ends of each curve, chosen points, overshoot, and the symmetry of in and out
// pairs. The loops step t by negative powers of two, which add up without rounding, so they land
// on 1 exactly.
TEST(EaseType, NumbersAreTheStoredOnes) {
    EXPECT_EQ(static_cast<int>(EaseType::easeInQuad), 0);
    EXPECT_EQ(static_cast<int>(EaseType::easeOutExpo), 16);
    EXPECT_EQ(static_cast<int>(EaseType::linear), 21);
    EXPECT_EQ(static_cast<int>(EaseType::spring), 22);
    EXPECT_EQ(static_cast<int>(EaseType::easeInOutElastic), 31);
    EXPECT_EQ(static_cast<int>(EaseType::punch), 32);
    EXPECT_EQ(tween::EaseFromInt(5), EaseType::easeInOutCubic);
    // Valid numbers run from 0 to 32, so 33 and -1 are the nearest bad ones on either side. A bad
    // number gives a usable curve instead of an invalid enum value.
    EXPECT_EQ(tween::EaseFromInt(33), EaseType::linear);
    EXPECT_EQ(tween::EaseFromInt(-1), EaseType::linear);
    EXPECT_EQ(tween::LoopFromInt(2), tween::LoopType::pingPong);
    EXPECT_EQ(tween::LoopFromInt(3), tween::LoopType::none);
}

TEST(EaseType, EveryCurveStartsAtZeroAndEndsOnTheTarget) {
    for (int n = 0; n < tween::kEaseTypeCount; ++n) {
        const auto e = static_cast<EaseType>(n);
        EXPECT_NEAR(Ease(e, 0), 0, 1e-6) << n;
        // The end is compared exactly while the start has a tolerance, because a tween that ends
        // on Ease(e, 1) would otherwise stop a hair off its target.
        EXPECT_EQ(Ease(e, 1), e == EaseType::punch ? 0.0f : 1.0f) << n;
        for (float t = 0; t <= 1; t += 1.0f / 64) EXPECT_TRUE(std::isfinite(Ease(e, t))) << n;
    }
}

struct Point {
    EaseType e;
    float t, want;
};

TEST(EaseType, CurvesHaveTheirShapes) {
    // At t = 0.5 the power curves give 0.5 to the power n: 0.25, 0.125, 0.0625, 0.03125, and the
    // out forms give 1 minus that. Expo gives 2^-5 = 1/32. Bounce is sampled at 1/2.75, where it
    // first touches the target.
    const Point points[] = {
        {EaseType::linear, 0.25f, 0.25f},
        {EaseType::easeInQuad, 0.5f, 0.25f},
        {EaseType::easeOutQuad, 0.5f, 0.75f},
        {EaseType::easeInOutQuad, 0.5f, 0.5f},
        {EaseType::easeInCubic, 0.5f, 0.125f},
        {EaseType::easeOutCubic, 0.5f, 0.875f},
        {EaseType::easeInOutCubic, 0.5f, 0.5f},
        {EaseType::easeInQuart, 0.5f, 0.0625f},
        {EaseType::easeInQuint, 0.5f, 0.03125f},
        {EaseType::easeInSine, 0.5f, 1 - std::sqrt(0.5f)},
        {EaseType::easeOutSine, 0.5f, std::sqrt(0.5f)},
        {EaseType::easeInExpo, 0.5f, 1.0f / 32},
        {EaseType::easeOutExpo, 0.5f, 1 - 1.0f / 32},
        {EaseType::easeInOutExpo, 0.5f, 0.5f},
        {EaseType::easeInCirc, 1, 1},
        {EaseType::easeOutBounce, 1 / 2.75f, 1},
        {EaseType::easeInOutBounce, 0.5f, 0.5f},
        {EaseType::easeInOutElastic, 0.5f, 0.5f},
    };
    for (const auto& p : points)
        EXPECT_NEAR(Ease(p.e, p.t), p.want, 1e-5) << static_cast<int>(p.e) << " at " << p.t;
}

TEST(EaseType, BackElasticAndSpringOvershootAndPunchKicksAndSettles) {
    // The extremes start at 0 and are taken over 257 samples, so the limits below are loose bounds
    // rather than exact peaks.
    float backMax = 0, elasticMax = 0, springMax = 0, punchMax = 0, backInMin = 0;
    for (float t = 0; t <= 1; t += 1.0f / 256) {
        backMax = std::max(backMax, Ease(EaseType::easeOutBack, t));
        backInMin = std::min(backInMin, Ease(EaseType::easeInBack, t));
        elasticMax = std::max(elasticMax, Ease(EaseType::easeOutElastic, t));
        springMax = std::max(springMax, Ease(EaseType::spring, t));
        punchMax = std::max(punchMax, Ease(EaseType::punch, t));
    }
    EXPECT_GT(backMax, 1.05f);
    EXPECT_LT(backInMin, -0.05f);
    EXPECT_GT(elasticMax, 1.2f);
    EXPECT_GT(springMax, 1.05f);
    EXPECT_GT(punchMax, 0.5f);
    // Looking just before the end shows that punch dies away by itself instead of being cut to 0
    // at t = 1.
    EXPECT_NEAR(Ease(EaseType::punch, 0.99f), 0, 0.01f);
    EXPECT_EQ(tween::Punch(2, 0.1f), 2 * tween::Punch(1, 0.1f));
}

// Turning an out curve half a turn about the middle gives its in curve: in(t) = 1 - out(1 - t).
// For quad at t = 0.25, in is 0.0625 and out(0.75) is 0.9375, which leaves 0.0625.
TEST(EaseType, InAndOutCurvesMirrorEachOther) {
    const std::pair<EaseType, EaseType> pairs[] = {
        {EaseType::easeInQuad, EaseType::easeOutQuad},
        {EaseType::easeInCubic, EaseType::easeOutCubic},
        {EaseType::easeInQuart, EaseType::easeOutQuart},
        {EaseType::easeInQuint, EaseType::easeOutQuint},
        {EaseType::easeInSine, EaseType::easeOutSine},
        {EaseType::easeInCirc, EaseType::easeOutCirc},
        {EaseType::easeInBounce, EaseType::easeOutBounce},
        {EaseType::easeInBack, EaseType::easeOutBack},
    };
    for (auto [in, out] : pairs)
        for (float t = 0; t <= 1; t += 0.125f)
            EXPECT_NEAR(Ease(in, t), 1 - Ease(out, 1 - t), 1e-5)
                << static_cast<int>(in) << " " << t;
}

}  // namespace
