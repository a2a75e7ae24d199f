#pragma once
// One step of the driving tutorial.
#include "engine/Runtime.h"

namespace game {

struct TutorialHelp {
    engine::Ref<engine::GameObject> HelpGO;          // the hint
    engine::Ref<engine::GameObject> ControlGO;       // the control it teaches; may be absent
    engine::Ref<engine::GameObject> GoOnCompletion;  // shown once done; may be absent
    float Delay = 0;  // seconds from scheduling the step to showing its hint
};

}  // namespace game
