/*
 * Reports whether at least one of the event's seven kinds of change is enabled.
 */
#include "game/ui/animation/UIAnimationEvent.h"

namespace game {

bool UIAnimationEvent::isAnyAnimationEnabled() const {
    return Scale.enabled || Look.enabled || Move.enabled || sizeDelta.enabled || Rotate.enabled ||
           Fade.enabled || ColorAnim.enabled;
}

}  // namespace game
