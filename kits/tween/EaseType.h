#pragma once
// The tweening library's easing curves and loop types, by the numbers the UI records store.
#include <cstdint>

namespace tween {

enum class EaseType : int32_t {
    easeInQuad = 0,
    easeOutQuad = 1,
    easeInOutQuad = 2,
    easeInCubic = 3,
    easeOutCubic = 4,
    easeInOutCubic = 5,
    easeInQuart = 6,
    easeOutQuart = 7,
    easeInOutQuart = 8,
    easeInQuint = 9,
    easeOutQuint = 10,
    easeInOutQuint = 11,
    easeInSine = 12,
    easeOutSine = 13,
    easeInOutSine = 14,
    easeInExpo = 15,
    easeOutExpo = 16,
    easeInOutExpo = 17,
    easeInCirc = 18,
    easeOutCirc = 19,
    easeInOutCirc = 20,
    linear = 21,
    spring = 22,
    easeInBounce = 23,
    easeOutBounce = 24,
    easeInOutBounce = 25,
    easeInBack = 26,
    easeOutBack = 27,
    easeInOutBack = 28,
    easeInElastic = 29,
    easeOutElastic = 30,
    easeInOutElastic = 31,
    punch = 32,
};
inline constexpr int kEaseTypeCount = 33;

enum class LoopType : int32_t { none = 0, loop = 1, pingPong = 2 };

// A stored number as an ease type; numbers outside 0-32 give linear (an authoring slip should
// still move the control, not freeze it).
EaseType EaseFromInt(int value);
// A stored number as a loop type; numbers outside 0-2 play once.
LoopType LoopFromInt(int value);

// How far along the change is at `t` (0 to 1 of the cycle's time): 0 at the start and exactly 1
// at the end, overshooting between for spring, back and elastic. `punch` is the exception: it
// kicks towards the target and settles back, so it is 0 at both ends.
float Ease(EaseType type, float t);

// The punch curve with an amplitude: a damped swing that starts and ends at 0.
float Punch(float amplitude, float t);

// The curve of one ease type as a plain function, for code that picks a curve once and
// evaluates it many times; the same values as Ease(type, t).
using EaseFn = float (*)(float);
EaseFn EaseCurve(EaseType type);

}  // namespace tween
