/*
 * Builds the objects of simple screens in code. The root makers create a camera or a stretched
 * canvas; the others create one child under a given parent, size it, add its picture, text or
 * control, and return the object or component so the caller can adjust it further. Nothing is kept
 * between calls. The last two functions serve event wiring: one names an object by its path, the
 * other makes a callback.
 */
#include "content/scenes/shell/ShellUi.h"

namespace content::shellui {

namespace {

// Sets only offset and size; anchors and pivot keep the component's defaults, which the
// centre-based Box relies on.
engine::RectTransform* Place(engine::GameObject* o, Box box) {
    auto* r = o->AddComponent<engine::RectTransform>();
    r->anchoredPosition = {box.x, box.y};
    r->sizeDelta = {box.w, box.h};
    return r;
}

// Lets the builders take a null parent, handing CreateObject a null transform instead of
// dereferencing it.
engine::Transform* T(engine::GameObject* o) {
    return o ? &o->transform() : nullptr;
}

}  // namespace

engine::GameObject* MakeCamera(engine::Runtime& rt) {
    auto* cam = rt.CreateObject("Main Camera");
    cam->set_tag("MainCamera");
    cam->AddComponent<engine::Camera>()->backgroundColor = {0.08f, 0.09f, 0.12f, 1};
    return cam;
}

engine::GameObject* MakeCanvas(engine::Runtime& rt, const std::string& name, int order) {
    auto* o = rt.CreateObject(name);
    o->AddComponent<engine::RectTransform>()->Stretch();
    o->AddComponent<engine::Canvas>()->sortingOrder = order;
    return o;
}

engine::GameObject* Panel(engine::Runtime& rt, const std::string& name, engine::GameObject* parent,
                          Box box, engine::Color color) {
    auto* o = rt.CreateObject(name, T(parent));
    Place(o, box);
    o->AddComponent<engine::Image>()->color = color;
    return o;
}

engine::GameObject* FullPanel(engine::Runtime& rt, const std::string& name,
                              engine::GameObject* parent, engine::Color color) {
    auto* o = rt.CreateObject(name, T(parent));
    o->AddComponent<engine::RectTransform>()->Stretch();
    o->AddComponent<engine::Image>()->color = color;
    return o;
}

engine::GameObject* Group(engine::Runtime& rt, const std::string& name, engine::GameObject* parent,
                          Box box) {
    auto* o = rt.CreateObject(name, T(parent));
    Place(o, box);
    return o;
}

engine::Text* Label(engine::Runtime& rt, const std::string& name, engine::GameObject* parent,
                    Box box, const std::string& text, int fontSize) {
    auto* o = rt.CreateObject(name, T(parent));
    Place(o, box);
    auto* t = o->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = kText;
    // Text takes no pointer hits, so a caption spread over its whole button leaves presses to the
    // button.
    t->raycastTarget = false;
    return t;
}

engine::Button* MakeButton(engine::Runtime& rt, const std::string& name, engine::GameObject* parent,
                           Box box, const std::string& caption, engine::Color color) {
    auto* o = rt.CreateObject(name, T(parent));
    Place(o, box);
    o->AddComponent<engine::Image>()->color = color;
    auto* b = o->AddComponent<engine::Button>();
    if (!caption.empty()) {
        // The caption is the button's child, so offset 0, 0 centres it wherever the button itself
        // stands.
        auto* label = Label(rt, name + "Label", o, {0, 0, box.w, box.h}, caption, 20);
        label->color = {0.08f, 0.08f, 0.1f, 1};
    }
    return b;
}

engine::Slider* Bar(engine::Runtime& rt, const std::string& name, engine::GameObject* parent,
                    Box box, float maxValue) {
    auto* o = rt.CreateObject(name, T(parent));
    Place(o, box);
    auto* s = o->AddComponent<engine::Slider>();
    s->maxValue = maxValue;
    s->interactable = false;  // a display, not a control
    return s;
}

// Walks up from `o`, which must not be null, putting each ancestor's name in front: "Play" under
// "Menu" under "Canvas" grows to "Menu/Play", then "Canvas/Menu/Play".
std::string PathOf(engine::GameObject* o) {
    std::string path = o->name();
    for (auto* p = o->transform().parent(); p; p = p->parent())
        path = p->gameObject().name() + "/" + path;
    return path;
}

std::function<void()> SetActiveListener(engine::GameObject* o, bool active) {
    engine::Ref<engine::GameObject> ref(o);
    return [ref, active] {
        // Looked up at each call, so a listener that outlives its object does nothing.
        if (auto* g = ref.get()) g->SetActive(active);
    };
}

}  // namespace content::shellui
