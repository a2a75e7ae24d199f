/*
 * Computes easing curves as pure functions of progress from 0 to 1, and turns stored numbers into
 * ease and loop types. Ease holds the formulas in one switch, with BounceOut and Punch as helpers.
 * EaseCurve offers the same formulas as plain function pointers, taken from a table built at
 * compile time and indexed by the enum's value. No state is shared, so calls may come in any
 * order.
 */
#include "kits/tween/EaseType.h"

#include <array>
#include <cmath>
#include <utility>

namespace tween {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Four pieces of the same parabola, each shifted sideways and raised. 7.5625 is 2.75 squared, so
// the first piece reaches 1 at t = 1/2.75, and the added constants make neighbouring pieces meet
// at 1 as well. The second, for example, dips to 0.75 at t = 1.5/2.75 and then climbs back.
// Changing one constant alone breaks the joins.
float BounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

}  // namespace

EaseType EaseFromInt(int value) {
    return value >= 0 && value < kEaseTypeCount ? static_cast<EaseType>(value) : EaseType::linear;
}

LoopType LoopFromInt(int value) {
    // 2 is pingPong, the last loop type; a new one needs this bound raised or it will read as
    // none.
    return value >= 0 && value <= 2 ? static_cast<LoopType>(value) : LoopType::none;
}

float Punch(float amplitude, float t) {
    // The formula does not end at 0 by itself: at t = 1 it would leave about 0.0008 of the
    // amplitude.
    if (t <= 0 || t >= 1) return 0;
    constexpr float kPeriod = 0.3f;
    // The sine swings with a period of 0.3 while the power of two shrinks it. A quarter period in,
    // at t = 0.075, the sine is 1 and the result is about 0.59 of the amplitude.
    return amplitude * std::exp2(-10 * t) * std::sin(t * (2 * kPi) / kPeriod);
}

// The curves of the usual tweening library, written for a change from 0 to 1. The exponential
// ones are pinned at their ends so the last value of a tween is its target exactly.
float Ease(EaseType type, float t) {
    switch (type) {
        case EaseType::easeInQuad:
            return t * t;
        case EaseType::easeOutQuad:
            return -t * (t - 2);
        case EaseType::easeInOutQuad:
            // The in-out curves double t and give each half of the time half of the change. Here t
            // = 0.25 becomes 0.5 and yields 0.125, while t = 0.75 becomes 1.5, then 0.5 after the
            // shift, and yields 0.875.
            t *= 2;
            if (t < 1) return 0.5f * t * t;
            t -= 1;
            return -0.5f * (t * (t - 2) - 1);
        case EaseType::easeInCubic:
            return t * t * t;
        case EaseType::easeOutCubic:
            // Out curves shift t to run from -1 to 0, so the power fades to zero at the target: t
            // = 0.5 gives -0.125 + 1 = 0.875.
            t -= 1;
            return t * t * t + 1;
        case EaseType::easeInOutCubic:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t;
            t -= 2;
            return 0.5f * (t * t * t + 2);
        case EaseType::easeInQuart:
            return t * t * t * t;
        case EaseType::easeOutQuart:
            // An even power loses the sign of the shifted t, so the result is negated here, unlike
            // in the cubic and quintic cases.
            t -= 1;
            return -(t * t * t * t - 1);
        case EaseType::easeInOutQuart:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t * t;
            t -= 2;
            return -0.5f * (t * t * t * t - 2);
        case EaseType::easeInQuint:
            return t * t * t * t * t;
        case EaseType::easeOutQuint:
            t -= 1;
            return t * t * t * t * t + 1;
        case EaseType::easeInOutQuint:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t * t * t;
            t -= 2;
            return 0.5f * (t * t * t * t * t + 2);
        case EaseType::easeInSine:
            return 1 - std::cos(t * (kPi / 2));
        case EaseType::easeOutSine:
            return std::sin(t * (kPi / 2));
        case EaseType::easeInOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case EaseType::easeInExpo:
            // Without the pin, t = 0 would give 2^-10, about 0.001, and the tween would start with
            // a small jump.
            return t <= 0 ? 0 : t >= 1 ? 1 : std::exp2(10 * (t - 1));
        case EaseType::easeOutExpo:
            return t >= 1 ? 1 : t <= 0 ? 0 : 1 - std::exp2(-10 * t);
        case EaseType::easeInOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            t *= 2;
            if (t < 1) return 0.5f * std::exp2(10 * (t - 1));
            t -= 1;
            return 0.5f * (2 - std::exp2(-10 * t));
        case EaseType::easeInCirc:
            // fmax keeps the root's argument from going negative when t is slightly past 1, which
            // would give NaN.
            return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t));
        case EaseType::easeOutCirc:
            t -= 1;
            return std::sqrt(std::fmax(0.0f, 1 - t * t));
        case EaseType::easeInOutCirc:
            t *= 2;
            if (t < 1) return -0.5f * (std::sqrt(std::fmax(0.0f, 1 - t * t)) - 1);
            t -= 2;
            return 0.5f * (std::sqrt(std::fmax(0.0f, 1 - t * t)) + 1);
        case EaseType::linear:
            return t;
        case EaseType::spring: {
            // Clamped because pow with a negative base and the exponent 2.2 gives NaN. At v = 1
            // the sine term vanishes and the last factor is 1, so the curve ends on 1.
            float v = t < 0 ? 0 : t > 1 ? 1 : t;
            return (std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1 - v, 2.2f) + v) *
                   (1 + 1.2f * (1 - v));
        }
        case EaseType::easeInBounce:
            // The out bounce played backwards and upside down; the in-out case below joins the two
            // at half height.
            return 1 - BounceOut(1 - t);
        case EaseType::easeOutBounce:
            return BounceOut(t);
        case EaseType::easeInOutBounce:
            if (t < 0.5f) return 0.5f * (1 - BounceOut(1 - 2 * t));
            return 0.5f * BounceOut(2 * t - 1) + 0.5f;
        case EaseType::easeInBack: {
            // s sets how far the curve pulls back. The result is negative while t is below s / (s
            // + 1), about 0.63; at t = 0.5 it is about -0.09.
            constexpr float s = 1.70158f;
            return t * t * ((s + 1) * t - s);
        }
        case EaseType::easeOutBack: {
            constexpr float s = 1.70158f;
            t -= 1;
            return t * t * ((s + 1) * t + s) + 1;
        }
        case EaseType::easeInOutBack: {
            // s is enlarged because each half is scaled by 0.5, which would otherwise halve the
            // overshoot. At t = 0.25 the pull back is about -0.1.
            constexpr float s = 1.70158f * 1.525f;
            t *= 2;
            if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
            t -= 2;
            return 0.5f * (t * t * ((s + 1) * t + s) + 2);
        }
        case EaseType::easeInElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            // s is a quarter of the period, which puts the sine at -1 when the shifted t reaches
            // 0, so the swing arrives at 1 without a jump.
            constexpr float p = 0.3f, s = p / 4;
            t -= 1;
            return -(std::exp2(10 * t) * std::sin((t - s) * (2 * kPi) / p));
        }
        case EaseType::easeOutElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            constexpr float p = 0.3f, s = p / 4;
            return std::exp2(-10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
        }
        case EaseType::easeInOutElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            constexpr float p = 0.3f * 1.5f, s = p / 4;
            // Maps the time to -1 to 1 so that one half grows and the other fades. Both branches
            // give 0.5 at the middle, where the quarter-period shift makes the sine -1.
            t = t * 2 - 1;
            if (t < 0) return -0.5f * (std::exp2(10 * t) * std::sin((t - s) * (2 * kPi) / p));
            return std::exp2(-10 * t) * std::sin((t - s) * (2 * kPi) / p) * 0.5f + 1;
        }
        case EaseType::punch:
            return Punch(1, t);
    }
    // Reached only by a value that is no enumerator, which then behaves as linear.
    return t;
}

namespace {

// Each curve's own function: Ease with a constant type folds down to that one case.
template <int N>
float CurveOf(float t) {
    return Ease(static_cast<EaseType>(N), t);
}

template <int... N>
constexpr std::array<EaseFn, sizeof...(N)> CurveTable(std::integer_sequence<int, N...>) {
    return {&CurveOf<N>...};
}

// Entry i is the curve of the enumerator with value i, so the enumerators must run from 0 to
// kEaseTypeCount - 1 without gaps.
constexpr auto kCurves = CurveTable(std::make_integer_sequence<int, kEaseTypeCount>{});

}  // namespace

EaseFn EaseCurve(EaseType type) {
    const int i = static_cast<int>(type);
    // The range is checked because an EaseType cast from a raw number can hold a value outside the
    // table.
    return i >= 0 && i < kEaseTypeCount ? kCurves[i] : kCurves[static_cast<int>(EaseType::linear)];
}

}  // namespace tween
