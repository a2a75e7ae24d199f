#include <string>

#include "engine/Runtime.h"
#include "engine/Ui.h"

namespace engine {

namespace {

// Above every canvas a scene builds, so no later panel draws over the open list.
constexpr int kListSortingOrder = 30000;

RectTransform* AddRect(GameObject* o, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot) {
    auto* r = o->AddComponent<RectTransform>();
    r->anchorMin = anchorMin;
    r->anchorMax = anchorMax;
    r->pivot = pivot;
    r->sizeDelta = {0, 0};
    return r;
}

}  // namespace

bool Dropdown::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    PointerDown();
    PointerUp();
    if (IsExpanded())
        Hide();
    else
        Show();
    return true;
}

void Dropdown::Show() {
    if (IsExpanded() || options.empty()) return;
    Runtime& rt = runtime();
    auto* own = gameObject().GetComponent<RectTransform>();
    const Rect at = own ? own->ScreenRect() : Rect{};
    const std::string& name = gameObject().name();

    GameObject* root = rt.CreateObject(name + "List");
    root->AddComponent<Canvas>()->sortingOrder = kListSortingOrder;
    AddRect(root, {0, 0}, {1, 1}, {0.5f, 0.5f});
    list_ = root;

    // A press anywhere off the list closes it and picks nothing.
    GameObject* catcher = rt.CreateObject(name + "ListCatcher", &root->transform());
    AddRect(catcher, {0, 0}, {1, 1}, {0.5f, 0.5f});
    catcher->AddComponent<Image>()->color = {0, 0, 0, 0.25f};  // dims what the list covers
    Ref<Dropdown> self(this);
    catcher->AddComponent<Button>()->onClick.AddListener([self] {
        if (auto* d = self.get()) d->Hide();
    });

    // Below the control, as wide as it, one row per option; the canvas covers the screen with
    // its origin at the bottom-left, so screen pixels are positions in it.
    const float rows = itemHeight * static_cast<float>(options.size());
    GameObject* panel = rt.CreateObject(name + "ListPanel", &root->transform());
    auto* pr = AddRect(panel, {0, 0}, {0, 0}, {0, 1});
    pr->anchoredPosition = {at.x, at.y};
    pr->sizeDelta = {at.width, rows};
    // Not enough room below: the list opens upwards instead.
    if (at.y - rows < 0) {
        pr->pivot = {0, 0};
        pr->anchoredPosition = {at.x, at.y + at.height};
    }
    panel->AddComponent<Image>()->color = listColor;

    const Text* caption = captionText.get();
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* row = rt.CreateObject(name + "Option" + std::to_string(i), &panel->transform());
        auto* rr = AddRect(row, {0, 1}, {1, 1}, {0.5f, 1});
        rr->anchoredPosition = {0, -itemHeight * static_cast<float>(i)};
        rr->sizeDelta = {-4, itemHeight - 4};
        row->AddComponent<Image>()->color =
            static_cast<int>(i) == value_ ? selectedItemColor : itemColor;
        const int index = static_cast<int>(i);
        row->AddComponent<Button>()->onClick.AddListener([self, index] {
            if (auto* d = self.get()) {
                d->Hide();
                d->set_value(index);
            }
        });
        GameObject* label =
            rt.CreateObject(name + "Option" + std::to_string(i) + "Label", &row->transform());
        AddRect(label, {0, 0}, {1, 1}, {0.5f, 0.5f});
        auto* t = label->AddComponent<Text>();
        t->text = options[i];
        t->raycastTarget = false;
        t->color = itemTextColor;
        t->fontSize = caption ? caption->fontSize : 20;
        t->font = caption ? caption->font : std::string();
    }
}

void Dropdown::Hide() {
    if (GameObject* l = list_.get()) runtime().Destroy(l);
    list_ = nullptr;
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnDestroy() {
    Hide();
}

}  // namespace engine
