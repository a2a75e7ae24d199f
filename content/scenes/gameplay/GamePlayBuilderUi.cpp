/*
 * Builds UI objects from an anchored rectangle: Panel makes the object and its RectTransform, and
 * Label and MakeButton add their own component to a panel.
 */
#include "content/scenes/gameplay/GamePlayBuilderUi.h"

namespace content::ui {

// One point serves as both anchors and the pivot: At(1, 0.5f, -16, 0, 120, 52) keeps the right
// edge 16 units inside the parent's.
Place At(float ax, float ay, float x, float y, float w, float h) {
    Place p;
    p.anchorMin = p.anchorMax = p.pivot = {ax, ay};
    p.position = {x, y};
    p.size = {w, h};
    return p;
}

// With anchors on opposite corners and no size delta, the rectangle follows its parent's size.
Place Fill() {
    Place p;
    p.anchorMin = {0, 0};
    p.anchorMax = {1, 1};
    p.size = {0, 0};
    return p;
}

engine::GameObject* Canvas(engine::Runtime& rt, const std::string& name, int sortingOrder) {
    auto* o = rt.CreateObject(name);
    o->layer = 5;  // UI
    o->AddComponent<engine::RectTransform>()->Stretch();
    o->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return o;
}

engine::GameObject* Panel(engine::Runtime& rt, engine::GameObject* parent, const std::string& name,
                          const Place& place, engine::Color color) {
    auto* o = rt.CreateObject(name, parent ? &parent->transform() : nullptr);
    o->layer = 5;
    auto* r = o->AddComponent<engine::RectTransform>();
    r->anchorMin = place.anchorMin;
    r->anchorMax = place.anchorMax;
    r->pivot = place.pivot;
    r->anchoredPosition = place.position;
    r->sizeDelta = place.size;
    // A fully transparent colour adds no Image, leaving a panel that only holds a place.
    if (color.a > 0) o->AddComponent<engine::Image>()->color = color;
    return o;
}

engine::Text* Label(engine::Runtime& rt, engine::GameObject* parent, const std::string& name,
                    const std::string& text, const Place& place, int fontSize, engine::Color color,
                    engine::TextAnchor alignment) {
    auto* o = Panel(rt, parent, name, place);
    auto* t = o->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = alignment;
    // A label lies over its button and would otherwise take the pointer itself.
    t->raycastTarget = false;
    return t;
}

engine::Button* MakeButton(engine::Runtime& rt, engine::GameObject* parent, const std::string& name,
                           const std::string& caption, const Place& place, engine::Color color) {
    auto* o = Panel(rt, parent, name, place, color);
    auto* b = o->AddComponent<engine::Button>();
    if (!caption.empty()) {
        // A button 60 high gets size 24; one 52 high gets 18.
        const int size = place.size.y >= 60 ? 24 : 18;
        Label(rt, o, "Label", caption, Fill(), size);
    }
    return b;
}

}  // namespace content::ui
