/*
 * Chooses controls for the gamepad's focus purely from their rectangles on screen. FirstFocus and
 * NextFocus both pick from the list FocusableControls builds anew on each call, so a control that
 * has been covered or disabled drops out by itself and no state is kept here.
 */
#include "frontend/input/PadFocus.h"

#include <algorithm>
#include <cmath>

#include "frontend/ui/UiTree.h"

namespace frontend {

namespace {

engine::Vec2 Centre(const engine::Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

bool Focusable(engine::Selectable& s) {
    return dynamic_cast<engine::Button*>(&s) || dynamic_cast<engine::Toggle*>(&s) ||
           dynamic_cast<engine::Slider*>(&s) || dynamic_cast<engine::Dropdown*>(&s);
}

}  // namespace

engine::Rect ControlRect(engine::Selectable& control) {
    auto* r = control.gameObject().GetComponent<engine::RectTransform>();
    return r ? r->ScreenRect() : engine::Rect{};
}

std::vector<engine::Selectable*> FocusableControls(engine::Runtime& rt) {
    std::vector<engine::Selectable*> out;
    for (engine::Selectable* s : rt.FindObjectsOfType<engine::Selectable>()) {
        if (!s->isActiveAndEnabled() || !s->IsInteractable() || !Focusable(*s)) continue;
        const engine::Rect r = ControlRect(*s);
        if (!(r.width > 0) || !(r.height > 0)) continue;
        // The same pick a pointer press uses, so a control whose centre is covered is left out
        // even if its edges show.
        if (PickControl(rt, Centre(r)) == s) out.push_back(s);
    }
    return out;
}

engine::Selectable* FirstFocus(engine::Runtime& rt) {
    const std::vector<engine::Selectable*> all = FocusableControls(rt);
    float largest = 0;
    for (engine::Selectable* s : all) {
        const engine::Rect r = ControlRect(*s);
        largest = std::max(largest, r.width * r.height);
    }
    engine::Selectable* best = nullptr;
    engine::Rect at{};
    for (engine::Selectable* s : all) {
        const engine::Rect r = ControlRect(*s);
        // Areas within a tenth of the largest count as alike: against 10000, a control of 9200
        // still competes on position and one of 8900 is out.
        if (r.width * r.height < largest * 0.9f) continue;
        const float top = r.y + r.height, bestTop = at.y + at.height;
        // Tops within half a pixel form one row, where the smaller x wins; y points up, so the
        // larger top is the upper one.
        if (!best || top > bestTop + 0.5f || (std::fabs(top - bestTop) <= 0.5f && r.x < at.x)) {
            best = s;
            at = r;
        }
    }
    return best;
}

engine::Selectable* NextFocus(engine::Runtime& rt, engine::Selectable& from,
                              engine::Vec2 direction) {
    const float len = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (!(len > 0)) return nullptr;
    const engine::Vec2 d{direction.x / len, direction.y / len};
    const engine::Vec2 c = Centre(ControlRect(from));
    engine::Selectable* best = nullptr;
    float bestScore = 0;
    for (engine::Selectable* s : FocusableControls(rt)) {
        if (s == &from) continue;
        const engine::Vec2 p = Centre(ControlRect(*s));
        const float dx = p.x - c.x, dy = p.y - c.y;
        const float along = dx * d.x + dy * d.y;
        if (along < 1) continue;  // beside or behind
        const float across = std::fabs(dx * d.y - dy * d.x);
        // Heading right, a control 100 ahead and 10 aside scores 120 and beats one 60 ahead and 40
        // aside, which scores 140.
        const float score = along + 2 * across;
        if (!best || score < bestScore) {
            best = s;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace frontend
