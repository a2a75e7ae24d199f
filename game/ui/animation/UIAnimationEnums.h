#pragma once
// The enumerations of the UI animation events.
#include <cstdint>

namespace game {

enum class AnimationType : int32_t {
    Color = 0,
    Fade = 1,
    Look = 2,
    Move = 3,
    Rotate = 4,
    Scale = 5,
    Size = 6
};
// To: from the current value to the target. From: jump to the target, animate back.
enum class AnimationMethod : int32_t { To = 0, From = 1 };
enum class AnimationEffect : int32_t { None = 0, Punch = 1, Shake = 2 };
// Whether the tween is given a speed or a duration.
enum class TimeBase : int32_t { speed = 0, time = 1 };
enum class UIViewStartBehavior : int32_t { DoNothing = 0, ShowOnStart = 1, ShowOnEnable = 2 };

}  // namespace game
