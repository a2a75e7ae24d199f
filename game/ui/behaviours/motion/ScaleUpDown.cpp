#include "game/ui/behaviours/motion/ScaleUpDown.h"

#include <cmath>

namespace game {

void ScaleUpDown::Update() {
    scalingTime = static_cast<float>(runtime().time().time) * scalingSpeed;
    const float period = 2 * length;
    // A zero length would divide by zero: no pulse, the scale rests at its target.
    float r = period > 0 ? std::fmod(scalingTime, period) : 0;
    if (r < 0) r += period;
    const float p = length - std::fabs(r - length);
    const float s = targetScale + (period > 0 ? p : 0);
    transform().set_localScale({s, s, s});
}

}  // namespace game
