/*
 * FadeInOut and FadeOutIn schedule each other by name: the first fades in and waits
 * `VisibleDuration`, the second fades out, counts the round and either schedules the next one or
 * ends.
 */
#include "game/ui/behaviours/motion/FadeInOutAdvanced.h"

namespace game {

void FadeInOutAdvanced::Start() {
    Invoke("FadeInOut", StartDelay);
    Canvas_Group = gameObject().GetComponent<engine::CanvasGroup>();
    Fade = gameObject().GetComponent<ZRP_UIFade>();
}

void FadeInOutAdvanced::FadeInOut() {
    if (ZRP_UIFade* f = Fade.get()) f->FadeIn();
    Invoke("FadeOutIn", VisibleDuration);
}

void FadeInOutAdvanced::FadeOutIn() {
    if (ZRP_UIFade* f = Fade.get()) f->FadeOut();
    currentCount += 1;
    // The round just shown is already counted, so a Count of 0 or 1 gives one round and 3 gives
    // three.
    if (currentCount < Count)
        Invoke("FadeInOut", FadeDuration);
    else if (SelfDestructAfter)
        runtime().Destroy(&gameObject(), FadeDuration);
}

const engine::OperationTable* FadeInOutAdvanced::Operations() const {
    static const auto table = engine::OperationTable()
                                  .Add("FadeInOut", &FadeInOutAdvanced::FadeInOut)
                                  .Add("FadeOutIn", &FadeInOutAdvanced::FadeOutIn);
    return &table;
}

}  // namespace game
