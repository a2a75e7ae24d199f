/*
 * Fades a canvas group through two flags: FadeIn and FadeOut set them to opposite values, and
 * Update then moves the alpha by one step per frame. Without a canvas group, Update does nothing
 * and GetAlpha returns 0.
 */
#include "game/shell/loading/ZRP_UIFade.h"

namespace game {

void ZRP_UIFade::FadeIn() {
    TextIn = true;
    TextOut = false;
}

void ZRP_UIFade::FadeOut() {
    TextIn = false;
    TextOut = true;
}

// The group is looked up again when missing: a caller may ask before the first frame.
engine::CanvasGroup* ZRP_UIFade::Group() {
    if (!Canvas_Group) Canvas_Group = gameObject().GetComponent<engine::CanvasGroup>();
    return Canvas_Group.get();
}

float ZRP_UIFade::GetAlpha() {
    auto* g = Group();
    return g ? g->alpha() : 0.0f;
}

void ZRP_UIFade::Start() {
    if (!Group())
        engine::LogWarning("ZRP_UIFade on " + gameObject().name() + " has no canvas group");
}

void ZRP_UIFade::Update() {
    auto* g = Group();
    if (!g) return;
    // At the default speed a frame of 0.02 seconds gives a step of 0.03; a time scale of 0 stops
    // the fade.
    const float step = runtime().time().deltaTime * FadeSpeed;
    if (TextIn) g->set_alpha(g->alpha() + step);
    if (TextOut) g->set_alpha(g->alpha() - step);
}

const engine::OperationTable* ZRP_UIFade::Operations() const {
    static const auto table = engine::OperationTable()
                                  .Add("FadeIn", &ZRP_UIFade::FadeIn)
                                  .Add("FadeOut", &ZRP_UIFade::FadeOut);
    return &table;
}

}  // namespace game
