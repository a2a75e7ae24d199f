#pragma once
// The parameter set every tween operation takes: timing, delays, easing, loops and the handlers
// called by name at the start and end of each cycle.
#include <string>

#include "engine/Object.h"
#include "kits/tween/EaseType.h"

namespace tween {

struct TweenArgs {
    float time = 1;         // seconds per cycle, unless `useSpeed`
    bool useSpeed = false;  // the cycle's time is its distance divided by `speed`
    float speed = 1;
    float delay = 0;            // before the first cycle
    float loopDelay = 0;        // before each later cycle (see LoopType rules in Tween.h)
    bool loopEndDelay = false;  // ping-pong also waits `loopDelay` before turning back
    bool isLocal = false;       // move and rotate in the parent's space
    EaseType easeType = EaseType::easeOutExpo;
    bool ignoreTimeScale = false;  // runs on unscaled time
    LoopType loopType = LoopType::none;
    bool includeChildren = true;  // fade and colour also reach the children's renderers

    // Handlers called by name at the start and at the end of every cycle, through the named
    // operations of `callbackTarget`; without a target they go to the tweened object as a
    // message. Empty names call nothing.
    engine::Ref<engine::Component> callbackTarget;
    std::string onStart;
    std::string onComplete;
};

}  // namespace tween
