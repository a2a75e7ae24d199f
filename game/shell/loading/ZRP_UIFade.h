#pragma once
// A fading overlay: raises or lowers the alpha of the canvas group on its object every frame.
// Nothing clears a flag when the alpha reaches its bound; the group clamps it.
#include "engine/Runtime.h"

namespace game {

class ZRP_UIFade : public engine::Component {
public:
    bool TextIn = false;
    bool TextOut = false;
    float FadeSpeed = 1.5f;  // alpha per second of scaled time

    void FadeIn();
    void FadeOut();
    float GetAlpha();

    void Start() override;
    void Update() override;
    const engine::OperationTable* Operations() const override;

private:
    engine::CanvasGroup* Group();
    engine::Ref<engine::CanvasGroup> Canvas_Group;
};

}  // namespace game
