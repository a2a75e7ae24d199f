#pragma once
// One animation: timing, looping and easing, up to seven kinds of change, and the events fired
// when it starts and when it completes. It always holds its seven records and two events.
#include "game/ui/animation/kinds/AnimationColor.h"
#include "game/ui/animation/kinds/AnimationFade.h"
#include "game/ui/animation/kinds/AnimationLook.h"
#include "game/ui/animation/kinds/AnimationMove.h"
#include "game/ui/animation/kinds/AnimationRotate.h"
#include "game/ui/animation/kinds/AnimationScale.h"
#include "game/ui/animation/kinds/AnimationSize.h"
#include "game/ui/animation/UIEvent.h"

namespace game {

class UIAnimationEvent {
public:
    bool enabled = true;
    bool foldout = false;  // editor display state
    float Time = 1;        // seconds, when timeBase is time
    float Speed = 1;       // when timeBase is speed
    TimeBase timeBase = TimeBase::time;
    float StartDelay = 0;  // seconds
    bool LoopEndDelay = false;
    bool isLocal = true;
    float LoopDelay = 0;  // seconds
    bool IgnoreTimeScale = false;
    int easeType = 16;           // the tweening library's ease type, 16 exponential out
    bool isLoopEditable = true;  // authoring tool only
    int loopType = 0;            // 0 none, 1 loop, 2 ping-pong
    AnimationScale Scale;
    AnimationLook Look;
    AnimationMove Move;
    AnimationSize sizeDelta;
    AnimationRotate Rotate;
    AnimationFade Fade;
    AnimationColor ColorAnim;
    UIEvent OnCompleteEvent;
    UIEvent OnStartEvent;

    bool isAnyAnimationEnabled() const;
    void OnAnimationStarted() const { OnStartEvent.Fire(); }
    void OnAnimationCompleted() const { OnCompleteEvent.Fire(); }
    void SetLoopEditable(bool isEditable) { isLoopEditable = isEditable; }
};

}  // namespace game
