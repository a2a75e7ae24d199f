#pragma once
// Pulses its canvas group's alpha up and down without end, at `TimeScale` alpha per second.
#include "engine/Runtime.h"

namespace game {

class FadeInOut : public engine::Component {
public:
    float TimeScale = 0.5f;

    void Start() override;
    void Update() override;
    void FadeIn();
    void FadeOut();
    const engine::OperationTable* Operations() const override;

private:
    bool TextIn = false;
    bool TextOut = false;
    engine::Ref<engine::CanvasGroup> Canvas_Group;
};

}  // namespace game
