/*
 * Fills the tween arguments and starts one tween in Start; later changes to the public fields are
 * not read here.
 */
#include "game/ui/behaviours/motion/RotationToandFro.h"

#include "kits/tween/Tweens.h"

namespace game {

void RotationToandFro::Start() {
    args_.time = AnimationTime;
    args_.isLocal = true;
    args_.easeType = tween::EaseType::easeInOutCubic;
    args_.loopType = tween::LoopType::pingPong;
    tween::RotateTo(gameObject(), Rotation, args_);
}

}  // namespace game
