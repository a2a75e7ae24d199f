#pragma once
// Fades its object in after a start delay, keeps it visible, fades it out, and repeats `Count`
// times (at least once); it can destroy its object after the last fade.
#include "engine/Runtime.h"
#include "game/shell/loading/ZRP_UIFade.h"

namespace game {

class FadeInOutAdvanced : public engine::Component {
public:
    float StartDelay = 1;
    float VisibleDuration = 2;
    float FadeDuration = 1;
    bool SelfDestructAfter = false;
    int Count = 0;

    void Start() override;
    void FadeInOut();
    void FadeOutIn();
    int currentCountValue() const { return currentCount; }
    const engine::OperationTable* Operations() const override;

private:
    engine::Ref<engine::CanvasGroup> Canvas_Group;
    engine::Ref<ZRP_UIFade> Fade;
    int currentCount = 0;
};

}  // namespace game
