/*
 * Builds the basic UI objects that the scenes are assembled from. Label, Button and Bar each start
 * from Panel, which creates the object, puts it on the UI layer and copies the rectangle into its
 * transform, and then add their own component. The Rect helpers only fill in values and create
 * nothing. The last functions prepare click listeners and object paths for wiring the controls
 * together.
 */
#include "content/ui/Ui.h"

#include <utility>

namespace content::ui {

Rect Centered(float x, float y, float w, float h) {
    Rect r;
    r.position = {x, y};
    r.size = {w, h};
    return r;
}

// Anchor and pivot are the same point, so offsets run from matching corners: At(1, 1, -10, -10,
// 200, 50) puts the control's top right corner 10 pixels inside the parent's.
Rect At(float ax, float ay, float x, float y, float w, float h) {
    Rect r;
    r.anchorMin = r.anchorMax = r.pivot = {ax, ay};
    r.position = {x, y};
    r.size = {w, h};
    return r;
}

Rect Fill() {
    Rect r;
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    // With the anchors apart, size is added to the span between them, so it must be zero here; the
    // default would make the control 100 pixels wider than its parent.
    r.size = {0, 0};
    return r;
}

const Theme& theme() {
    // Built on the first call and shared from then on, so default arguments can use it too.
    static const Theme t;
    return t;
}

engine::GameObject* Camera(engine::Runtime& rt) {
    auto* cam = rt.CreateObject("Main Camera");
    cam->set_tag("MainCamera");
    cam->AddComponent<engine::Camera>()->backgroundColor = {0.08f, 0.09f, 0.12f, 1};
    return cam;
}

engine::GameObject* Canvas(engine::Runtime& rt, const std::string& name, int sortingOrder) {
    auto* o = rt.CreateObject(name);
    o->layer = kUiLayer;
    o->AddComponent<engine::RectTransform>()->Stretch();
    o->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return o;
}

engine::GameObject* Panel(engine::Runtime& rt, engine::GameObject* parent, const std::string& name,
                          const Rect& rect, engine::Color color) {
    // Without a parent the object becomes a root.
    auto* o = rt.CreateObject(name, parent ? &parent->transform() : nullptr);
    o->layer = kUiLayer;
    auto* r = o->AddComponent<engine::RectTransform>();
    r->anchorMin = rect.anchorMin;
    r->anchorMax = rect.anchorMax;
    r->pivot = rect.pivot;
    r->anchoredPosition = rect.position;
    r->sizeDelta = rect.size;
    if (color.a > 0) o->AddComponent<engine::Image>()->color = color;
    return o;
}

engine::Text* Label(engine::Runtime& rt, engine::GameObject* parent, const std::string& name,
                    const Rect& rect, const std::string& text, int fontSize, engine::Color color,
                    engine::TextAnchor alignment) {
    auto* t = Panel(rt, parent, name, rect)->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = alignment;
    // A caption covers its whole button, and as a raycast target it could take the click meant for
    // the button.
    t->raycastTarget = false;
    return t;
}

engine::Button* Button(engine::Runtime& rt, engine::GameObject* parent, const std::string& name,
                       const Rect& rect, const std::string& caption, engine::Color color) {
    auto* o = Panel(rt, parent, name, rect, color);
    auto* b = o->AddComponent<engine::Button>();
    if (!caption.empty()) {
        // Weighted brightness picks the caption colour. The main button gives about 0.66 and gets
        // dark text; the quiet one gives about 0.40 and gets light text.
        const float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        // A button 56 high gets size 20, one of 60 gets 24.
        const int size = rect.h() >= 60 ? 24 : 20;
        Label(rt, o, name + "Label", Fill(), caption, size,
              luminance > 0.55f ? theme().darkText : theme().text);
    }
    return b;
}

engine::Slider* Bar(engine::Runtime& rt, engine::GameObject* parent, const std::string& name,
                    const Rect& rect, float maxValue) {
    auto* s = Panel(rt, parent, name, rect)->AddComponent<engine::Slider>();
    s->maxValue = maxValue;
    // This also keeps AttachStyles from giving the bar the slider style.
    s->interactable = false;
    return s;
}

// Climbs to the root, putting each parent's name in front, as in
// "IconBrowserCanvas/IconGrid/Icon0". The object must not be null.
std::string PathOf(engine::GameObject* o) {
    std::string path = o->name();
    for (auto* p = o->transform().parent(); p; p = p->parent())
        path = p->gameObject().name() + "/" + path;
    return path;
}

std::function<void()> SetActiveListener(engine::GameObject* o, bool active) {
    engine::Ref<engine::GameObject> ref(o);
    return [ref, active] {
        if (auto* g = ref.get()) g->SetActive(active);
    };
}

// Adds to the handlers already there, so calling it twice on one button makes both run.
void OnClick(engine::Button* b, std::function<void()> fn) {
    b->onClick.AddListener(std::move(fn));
}

// The operation must be a name the target lists in its Operations table.
void OnClick(engine::Button* b, engine::Component* target, const char* operation) {
    b->onClick.AddListener(engine::BindOperation(target, operation));
}

}  // namespace content::ui
