/*
 * Walks the children in order with a running x; inactive children and those without a rectangle
 * take no space.
 */
#include "game/ui/layout/HorizontalLayoutGroup.h"

namespace game {

void HorizontalLayoutGroup::Arrange() {
    float x = 0;
    for (engine::Transform* child : transform().children()) {
        auto& o = child->gameObject();
        if (!o.activeSelf()) continue;
        auto* rect = o.GetComponent<engine::RectTransform>();
        if (!rect) continue;
        // With both anchors and the pivot at the left, x is the child's left edge and sizeDelta.x
        // its width: widths 100 and 50 with spacing 10 start at 0 and 110.
        rect->anchorMin = {0, 0.5f};
        rect->anchorMax = {0, 0.5f};
        rect->pivot = {0, 0.5f};
        rect->anchoredPosition.x = x;
        x += rect->sizeDelta.x + spacing;
    }
}

}  // namespace game
