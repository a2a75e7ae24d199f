#include "content/scenes/gameplay/screens/BlackOutFlash.h"

namespace content {

void BlackOutFlash::OnEnable() {
    if (auto* g = gameObject().GetComponent<engine::CanvasGroup>()) g->set_alpha(1);
}

void BlackOutFlash::Update() {
    auto* g = gameObject().GetComponent<engine::CanvasGroup>();
    // Real time: the menus may be shown while a dialogue has slowed the clock.
    const float step = duration > 0 ? runtime().time().unscaledDeltaTime / duration : 1.0f;
    if (g) g->set_alpha(g->alpha() - step);
    if (!g || g->alpha() <= 0) gameObject().SetActive(false);
}

}  // namespace content
