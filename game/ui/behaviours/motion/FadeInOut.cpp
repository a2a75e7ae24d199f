/*
 * Two flags hold the direction of the fade: Update moves the alpha by one step and swaps the flags
 * at 1 and at 0. FadeIn and FadeOut set the same flags, so they only pick the direction, and the
 * pulse turns again at the next end.
 */
#include "game/ui/behaviours/motion/FadeInOut.h"

namespace game {

void FadeInOut::Start() {
    Canvas_Group = gameObject().GetComponent<engine::CanvasGroup>();
    TextIn = false;
    TextOut = true;
}

void FadeInOut::FadeIn() {
    TextIn = true;
    TextOut = false;
}

void FadeInOut::FadeOut() {
    TextIn = false;
    TextOut = true;
}

// Both steps run in the frame in which the group turns at 1.
void FadeInOut::Update() {
    engine::CanvasGroup* g = Canvas_Group.get();
    if (!g) return;
    // With a TimeScale of 0.5 and a frame of 0.02 s the step is 0.01, so a full fade takes about 2
    // seconds.
    const float step = runtime().time().deltaTime * TimeScale;
    if (TextIn) {
        g->set_alpha(g->alpha() + step);
        if (g->alpha() >= 1) {
            TextIn = false;
            TextOut = true;
        }
    }
    if (TextOut) {
        g->set_alpha(g->alpha() - step);
        if (g->alpha() <= 0) {
            TextIn = true;
            TextOut = false;
        }
    }
}

const engine::OperationTable* FadeInOut::Operations() const {
    static const auto table = engine::OperationTable()
                                  .Add("FadeIn", &FadeInOut::FadeIn)
                                  .Add("FadeOut", &FadeInOut::FadeOut);
    return &table;
}

}  // namespace game
