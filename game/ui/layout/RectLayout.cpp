/*
 * Works out rectangle layout from anchors, pivot and the parent's size. The two placing functions
 * solve for sizeDelta or anchoredPosition and leave the anchors alone. Turning a control stores
 * its new direction, then swaps the axes or mirrors its rectangle and, recursively, those below
 * it. The control's own rectangle keeps its anchored position and anchors, while the descendants'
 * are changed too.
 */
#include "game/ui/layout/RectLayout.h"

#include <utility>

#include "engine/Runtime.h"

namespace game::rectlayout {

namespace {

// Without a parent, or with one that has no rectangle, the screen's size stands in; ParentPivot
// takes the centre in the same cases.
engine::Vec2 ParentSize(const engine::RectTransform& rect) {
    if (engine::Transform* p = rect.transform().parent())
        if (auto* pr = p->gameObject().GetComponent<engine::RectTransform>()) {
            const engine::Rect r = pr->ScreenRect();
            return {r.width, r.height};
        }
    const auto& screen = rect.runtime().screen();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

engine::Vec2 ParentPivot(const engine::RectTransform& rect) {
    if (engine::Transform* p = rect.transform().parent())
        if (auto* pr = p->gameObject().GetComponent<engine::RectTransform>()) return pr->pivot;
    return {0.5f, 0.5f};
}

float& At(engine::Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

void FlipOnAxis(engine::RectTransform* rect, int axis, bool keepPositioning) {
    if (!rect) return;
    for (engine::Transform* ch : rect->transform().children())
        FlipOnAxis(ch->gameObject().GetComponent<engine::RectTransform>(), axis, false);
    At(rect->pivot, axis) = 1 - At(rect->pivot, axis);
    if (keepPositioning) return;
    At(rect->anchoredPosition, axis) = -At(rect->anchoredPosition, axis);
    // Kept because anchorMin is overwritten before anchorMax is worked out from it.
    const float min = At(rect->anchorMin, axis);
    At(rect->anchorMin, axis) = 1 - At(rect->anchorMax, axis);
    At(rect->anchorMax, axis) = 1 - min;
}

engine::Vec2 Swap(engine::Vec2 v) {
    return {v.y, v.x};
}

// Exchanges x and y here and below: a sizeDelta of 160 by 20 becomes 20 by 160.
void FlipAxes(engine::RectTransform* rect, bool keepPositioning) {
    if (!rect) return;
    for (engine::Transform* ch : rect->transform().children())
        FlipAxes(ch->gameObject().GetComponent<engine::RectTransform>(), false);
    rect->pivot = Swap(rect->pivot);
    rect->sizeDelta = Swap(rect->sizeDelta);
    if (keepPositioning) return;
    rect->anchoredPosition = Swap(rect->anchoredPosition);
    rect->anchorMin = Swap(rect->anchorMin);
    rect->anchorMax = Swap(rect->anchorMax);
}

// Directions 0 and 1 lie along x, 2 and 3 along y; 1 and 3 run in reverse.
int AxisOf(int direction) {
    return direction >= 2 ? 1 : 0;
}
bool Reversed(int direction) {
    return direction == 1 || direction == 3;
}

template <class Control>
void Turn(Control& control, int direction, bool includeRectLayouts) {
    // Both are taken before the direction is overwritten, since the comparisons below need the old
    // values.
    const int oldAxis = AxisOf(control.direction);
    const bool oldReverse = Reversed(control.direction);
    control.direction = direction;
    if (!includeRectLayouts) return;
    auto* rect = control.gameObject().template GetComponent<engine::RectTransform>();
    if (AxisOf(direction) != oldAxis) FlipAxes(rect, true);
    // Runs after the axes were swapped, so it mirrors along the new axis; a turn from 0 to 3 needs
    // both steps.
    if (Reversed(direction) != oldReverse) FlipOnAxis(rect, AxisOf(direction), true);
}

}  // namespace

// The anchors already span part of the parent: with anchors 0 to 1 in a parent 400 wide, a size of
// 300 needs a sizeDelta of -100.
void SetSizeWithCurrentAnchors(engine::RectTransform& rect, int axis, float size) {
    const engine::Vec2 parent = ParentSize(rect);
    const float span = At(rect.anchorMax, axis) - At(rect.anchorMin, axis);
    At(rect.sizeDelta, axis) = size - (axis == 0 ? parent.x : parent.y) * span;
}

void SetLocalPosition(engine::RectTransform& rect, engine::Vec3 local) {
    rect.transform().set_localPosition(local);
    // The anchored position is measured from the anchors' reference point, the local position
    // from the parent's pivot.
    const engine::Vec2 parent = ParentSize(rect);
    engine::Vec2 parentPivot = ParentPivot(rect);
    for (int axis = 0; axis < 2; ++axis) {
        const float lo = At(rect.anchorMin, axis), hi = At(rect.anchorMax, axis);
        // The reference point lies between the anchors at the pivot's fraction. With both anchors
        // at 0, a parent 400 wide and its pivot at 0.5, a local x of 0 gives an anchored x of 200.
        const float ref = lo + (hi - lo) * At(rect.pivot, axis);
        const float extent = axis == 0 ? parent.x : parent.y;
        At(rect.anchoredPosition, axis) =
            (axis == 0 ? local.x : local.y) - extent * (ref - At(parentPivot, axis));
    }
}

void SetDirection(engine::Slider& slider, int direction, bool includeRectLayouts) {
    Turn(slider, direction, includeRectLayouts);
}

void SetDirection(engine::Scrollbar& bar, int direction, bool includeRectLayouts) {
    Turn(bar, direction, includeRectLayouts);
}

}  // namespace game::rectlayout
