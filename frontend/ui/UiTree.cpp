/*
 * Works out which canvas trees are on screen and which element or control lies under a pointer.
 * One walk over the scene gathers the enabled canvases and is kept until the scene version
 * changes; each call then filters and sorts them into a screen or a world list. PickElement visits
 * the screen trees in drawing order, carrying alpha and pass-through down from the canvas groups,
 * and a later hit replaces an earlier one. PickControl climbs from that hit to the control that
 * answers for it.
 */
#include "frontend/ui/UiTree.h"

#include <algorithm>
#include <map>
#include <memory>

#include "frontend/PictureFile.h"

namespace frontend {

using engine::Canvas;
using engine::GameObject;

namespace {

bool StartsTree(Canvas& c) {
    engine::Transform* p = c.transform().parent();
    return !p || !p->gameObject().GetComponentInParent<Canvas>();
}

// The raw pointers in these lists hold only for the scene version they were gathered at.
struct CanvasLists {
    bool built = false;
    uint64_t version = 0;
    std::vector<Canvas*> all;  // enabled, on active objects, in scene order
    std::vector<Canvas*> screen, world;
};

const std::vector<Canvas*>& Canvases(engine::Runtime& rt, bool world) {
    auto& lists = rt.State<CanvasLists>();
    if (!lists.built || lists.version != rt.sceneVersion()) {
        // Into the list kept from the last time: a panel shown in play allocates nothing.
        lists.all.clear();
        for (const auto& o : rt.objects()) {
            if (o->destroyed() || !o->activeInHierarchy()) continue;
            o->ForEachComponent<Canvas>([&lists](Canvas& c) {
                if (c.enabled()) lists.all.push_back(&c);
            });
        }
        lists.version = rt.sceneVersion();
        lists.built = true;
    }
    // Screen and world results have a vector each, so asking for one leaves the other's returned
    // list alone. Tree roots, render mode and sorting order are read again on each call, while the
    // enabled and active checks are made only on a rebuild.
    std::vector<Canvas*>& out = world ? lists.world : lists.screen;
    out.clear();
    for (Canvas* c : lists.all)
        if (StartsTree(*c) && (c->renderMode == engine::RenderMode::WorldSpace) == world)
            out.push_back(c);
    // By sorting order, scene order kept among equals: an insertion sort, as the list is short
    // and a stable sort would ask for room of its own.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t k = i; k > 0 && out[k]->sortingOrder < out[k - 1]->sortingOrder; --k)
            std::swap(out[k], out[k - 1]);
    return out;
}

bool GroupPassesThrough(GameObject& o) {
    return o.FindComponent<engine::CanvasGroup>(
               [](engine::CanvasGroup& g) { return g.enabled() && !g.blocksRaycasts; }) != nullptr;
}

bool IsControl(engine::Selectable* s) {
    return dynamic_cast<engine::Button*>(s) || dynamic_cast<engine::Toggle*>(s) ||
           dynamic_cast<engine::Slider*>(s) || dynamic_cast<engine::Dropdown*>(s);
}

// Interactable is not asked here, so a control that is not interactable still catches the pointer;
// PickControl then turns it into nothing.
engine::Selectable* ControlOn(GameObject& o) {
    for (auto* s : o.GetComponents<engine::Selectable>())
        if (s->enabled() && IsControl(s)) return s;
    return nullptr;
}

// Alpha is tested first, so a fully faded control catches nothing either. A control needs no
// graphic of its own to catch.
bool CatchesPointer(GameObject& o, float alpha) {
    if (alpha <= 0) return false;
    if (ControlOn(o)) return true;
    for (auto* g : o.GetComponents<engine::Graphic>())
        if (g->enabled() && g->raycastTarget && g->color.a > 0) return true;
    return false;
}

// The alpha of a sprite's pixel, from the picture file (read once, kept as RGBA); nothing
// when the file cannot be read.
std::optional<float> SpriteAlpha(const engine::Sprite& sprite, engine::Vec2 uv) {
    static std::map<std::string, RgbaPicture> pictures;
    // A failed decode is stored as well, so an unreadable file is tried only once.
    auto it = pictures.find(sprite.path);
    if (it == pictures.end())
        it = pictures.emplace(sprite.path, DecodePictureFile(sprite.path)).first;
    const RgbaPicture& s = it->second;
    if (!s) return std::nullopt;
    // A uv of exactly 1 would land one past the last column: with width 64 it gives 64, clamped to
    // 63.
    const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(s.width)), 0, s.width - 1);
    // Rows are stored from the top while uv.y counts from the bottom, so 0.25 in a height of 64
    // reads row 48.
    const int y =
        std::clamp(static_cast<int>((1 - uv.y) * static_cast<float>(s.height)), 0, s.height - 1);
    const size_t at =
        (static_cast<size_t>(y) * static_cast<size_t>(s.width) + static_cast<size_t>(x)) * 4;
    return static_cast<float>(s.pixels[at + 3]) / 255.0f;
}

// An image with an alpha hit threshold lets the pointer through its clear parts.
bool HitsImage(GameObject& o, const engine::Rect& rect, engine::Vec2 p) {
    auto* image = o.GetComponent<engine::Image>();
    return !image || image->CatchesPointerAt(rect, p, SpriteAlpha);
}

// Depth first in drawing order; the last hit is the topmost.
void Visit(GameObject& o, float alpha, bool passThrough, engine::Vec2 p, GameObject*& hit) {
    if (!o.activeInHierarchy()) return;
    alpha *= GroupAlpha(o);
    // Once set it stays set for the whole subtree; a group further down cannot undo it.
    passThrough = passThrough || GroupPassesThrough(o);
    if (!passThrough)
        if (auto* rtf = o.GetComponent<engine::RectTransform>())
            if (CatchesPointer(o, alpha) && rtf->ScreenRect().Contains(p) &&
                HitsImage(o, rtf->ScreenRect(), p))
                hit = &o;
    // Children are visited even when this object was missed, since they may reach outside its
    // rectangle.
    for (engine::Transform* ch : o.transform().children())
        Visit(ch->gameObject(), alpha, passThrough, p, hit);
}

}  // namespace

const std::vector<Canvas*>& ScreenCanvases(engine::Runtime& rt) {
    return Canvases(rt, false);
}
const std::vector<Canvas*>& WorldCanvases(engine::Runtime& rt) {
    return Canvases(rt, true);
}

bool PointerPassesThrough(GameObject& o) {
    for (engine::Transform* t = &o.transform(); t; t = t->parent())
        if (GroupPassesThrough(t->gameObject())) return true;
    return false;
}

GameObject* PickElement(engine::Runtime& rt, engine::Vec2 point) {
    GameObject* hit = nullptr;
    for (Canvas* c : ScreenCanvases(rt)) {
        GameObject& root = c->gameObject();
        engine::Transform* parent = root.transform().parent();
        // Visit applies the root's own groups, so the starting values come from its parent.
        float alpha = parent ? engine::CanvasGroup::EffectiveAlpha(parent->gameObject()) : 1.0f;
        bool through = parent && PointerPassesThrough(parent->gameObject());
        Visit(root, alpha, through, point, hit);
    }
    return hit;
}

engine::Selectable* PickControl(engine::Runtime& rt, engine::Vec2 point) {
    GameObject* hit = PickElement(rt, point);
    for (engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        // The nearest control decides alone: if it cannot be used the search ends, so the click
        // does not reach a control above it.
        if (auto* s = ControlOn(t->gameObject()))
            return s->isActiveAndEnabled() && s->IsInteractable() ? s : nullptr;
        // Tested after the control, so one on the canvas object itself still counts, but nothing
        // above that canvas does.
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    return nullptr;
}

// Without an enabled group the result is 1; two enabled groups of 0.5 give 0.25.
float GroupAlpha(engine::GameObject& o) {
    float a = 1;
    o.ForEachComponent<engine::CanvasGroup>([&a](engine::CanvasGroup& g) {
        if (g.enabled()) a *= g.alpha();
    });
    return a;
}

}  // namespace frontend
