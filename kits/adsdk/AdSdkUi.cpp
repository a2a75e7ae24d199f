/*
 * Builds the ad SDK's own screens out of engine UI objects: a full-screen ad, a banner strip and
 * the mediation debugger. Each one hangs off a root canvas that survives scene loads, so it stays
 * until something destroys it. The full-screen and banner builders hand their objects back to the
 * caller, which keeps them and removes them. The debugger keeps no pointer at all: it is found
 * again by its object name, both to refill its lines and to remove it.
 */
#include "kits/adsdk/AdSdkUi.h"

#include "engine/Runtime.h"
#include "kits/adsdk/HouseNetwork.h"

namespace kits::adsdk_ui {

namespace {

engine::GameObject* Canvas(engine::Runtime& rt, const std::string& name, int order) {
    auto* o = rt.CreateObject(name);
    o->AddComponent<engine::RectTransform>()->Stretch();
    auto* canvas = o->AddComponent<engine::Canvas>();
    canvas->sortingOrder = order;
    // What the SDK draws is what covers the screen's bands; it is not laid out below them.
    canvas->ignoresScreenBands = true;
    rt.DontDestroyOnLoad(o);
    return o;
}

// Both anchors are set to the same point, so sizeDelta is the rectangle's own size and pos is its
// offset from that point of the parent.
engine::RectTransform* Rect(engine::GameObject* o, engine::Vec2 anchor, engine::Vec2 pos,
                            engine::Vec2 size) {
    auto* r = o->AddComponent<engine::RectTransform>();
    r->anchorMin = r->anchorMax = anchor;
    r->anchoredPosition = pos;
    r->sizeDelta = size;
    return r;
}

engine::Text* Label(engine::Runtime& rt, engine::GameObject* parent, const std::string& name,
                    engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size,
                    const std::string& text, int fontSize, engine::Color color) {
    auto* o = rt.CreateObject(name, &parent->transform());
    Rect(o, anchor, pos, size);
    auto* t = o->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    // The text lets touches pass, so a press on the "X" of a close button reaches the button
    // beneath it.
    t->raycastTarget = false;
    return t;
}

engine::Button* CloseButton(engine::Runtime& rt, engine::GameObject* parent,
                            const std::string& name, engine::Vec2 anchor, engine::Vec2 pos,
                            std::function<void()> onClose) {
    auto* o = rt.CreateObject(name, &parent->transform());
    Rect(o, anchor, pos, {72, 72});
    o->AddComponent<engine::Image>()->color = {0.95f, 0.95f, 0.95f, 0.95f};
    auto* b = o->AddComponent<engine::Button>();
    b->onClick.AddListener(std::move(onClose));
    Label(rt, o, name + "Label", {0.5f, 0.5f}, {0, 0}, {72, 72}, "X", 34, {0.1f, 0.1f, 0.12f, 1});
    return b;
}

}  // namespace

// The returned pointers belong to the object tree under root, so destroying root ends the
// countdown and close button too. The countdown stays null unless it was asked for, and callers
// must check it before use.
FullScreenAd MakeFullScreenAd(const std::string& sprite, const std::string& title, bool countdown,
                              std::function<void()> onClose) {
    auto& rt = engine::RT();
    engine::Runtime::BuildScope scope(rt);
    FullScreenAd ad;
    ad.root = Canvas(rt, "HouseAdOverlay", kFullScreenOrder);
    // Opaque black behind the creative: nothing of the game shows or takes touches through it.
    auto* back = rt.CreateObject("HouseAdBackground", &ad.root->transform());
    back->AddComponent<engine::RectTransform>()->Stretch();
    back->AddComponent<engine::Image>()->color = engine::Color::Black();

    auto* creative = rt.CreateObject("HouseAdCreative", &ad.root->transform());
    Rect(creative, {0.5f, 0.5f}, {0, 0}, {1040, 585});
    auto* img = creative->AddComponent<engine::Image>();
    img->raycastTarget = false;
    // A sprite that does not load still gives a usable ad: the creative becomes a plain orange
    // card with the title over it.
    if (auto s = rt.resources().LoadSprite(sprite)) {
        img->sprite = s;
        img->preserveAspect = true;
    } else {
        img->color = {0.93f, 0.62f, 0.12f, 1};
    }
    Label(rt, creative, "HouseAdTitle", {0.5f, 0.5f}, {0, 200}, {1000, 90}, title, 54,
          engine::Color::White());
    Label(rt, ad.root, "HouseAdTag", {0, 1}, {70, -30}, {110, 32}, "Ad", 22, {0.8f, 0.8f, 0.8f, 1});
    // The countdown starts empty and the caller writes the seconds into it. It shares the height
    // of the close button, with its position 90 units further left (-150 against -60).
    if (countdown)
        ad.countdown = Label(rt, ad.root, "HouseAdCountdown", {1, 1}, {-150, -60}, {120, 72}, "",
                             40, engine::Color::White());
    ad.close = CloseButton(rt, ad.root, "HouseAdClose", {1, 1}, {-60, -60}, std::move(onClose));
    return ad;
}

engine::GameObject* MakeBanner(const std::string& sprite, engine::Color background) {
    auto& rt = engine::RT();
    engine::Runtime::BuildScope scope(rt);
    auto* root = Canvas(rt, "HouseBanner", kBannerOrder);
    auto* strip = rt.CreateObject("HouseBannerStrip", &root->transform());
    auto* r = strip->AddComponent<engine::RectTransform>();
    // The anchors span the parent's whole top edge, so a sizeDelta x of 0 means exactly the
    // parent's width. With the pivot at the top, the banner height hangs down from that edge.
    r->anchorMin = {0, 1};
    r->anchorMax = {1, 1};
    r->pivot = {0.5f, 1};
    r->anchoredPosition = {0, 0};
    r->sizeDelta = {0, HouseNetwork::kBannerHeight};
    strip->AddComponent<engine::Image>()->color = background;
    auto* creative = rt.CreateObject("HouseBannerCreative", &strip->transform());
    Rect(creative, {0.5f, 0.5f}, {0, 0}, {728, 90});
    auto* img = creative->AddComponent<engine::Image>();
    if (auto s = rt.resources().LoadSprite(sprite)) {
        img->sprite = s;
        img->preserveAspect = true;
    } else {
        // Without the sprite, a blue card with a line of text stands in, so the strip is not left
        // empty.
        img->color = {0.2f, 0.5f, 0.85f, 1};
        Label(rt, creative, "HouseBannerText", {0.5f, 0.5f}, {0, 0}, {720, 80},
              "Haulroad: more trucks, more roads", 28, engine::Color::White());
    }
    return root;
}

void ShowDebugger(const std::vector<std::string>& lines, std::function<void()> onClose) {
    auto& rt = engine::RT();
    auto* root = rt.FindAny("MediationDebugger");
    // The panel is built only when none exists. A call made while it is up just refills the lines,
    // and the onClose of the call that built it stays in force.
    if (!root) {
        engine::Runtime::BuildScope scope(rt);
        root = Canvas(rt, "MediationDebugger", kDebuggerOrder);
        auto* panel = rt.CreateObject("MediationDebuggerPanel", &root->transform());
        panel->AddComponent<engine::RectTransform>()->Stretch();
        panel->AddComponent<engine::Image>()->color = {0.05f, 0.06f, 0.08f, 0.96f};
        Label(rt, panel, "MediationDebuggerTitle", {0.5f, 1}, {0, -60}, {1100, 60},
              "Mediation debugger", 40, engine::Color::White());
        // Five empty rows, each 70 units below the one before: row 0 sits at -150 and row 4 at
        // -430. The index in the name is what the filling loop below looks up, so names and count
        // must stay in step in both loops.
        for (int i = 0; i < 5; ++i)
            Label(rt, panel, "MediationDebuggerLine" + std::to_string(i), {0.5f, 1},
                  {0, -150.0f - 70.0f * static_cast<float>(i)}, {1150, 56}, "", 26,
                  {0.85f, 0.9f, 0.85f, 1})
                ->alignment = engine::TextAnchor::MiddleLeft;
        CloseButton(rt, panel, "MediationDebuggerClose", {1, 1}, {-60, -60}, std::move(onClose));
    }
    // Lines past the fifth are not displayed, as there is no row for them.
    for (size_t i = 0; i < lines.size() && i < 5; ++i)
        if (auto* t = root->transform().Find("MediationDebuggerPanel/MediationDebuggerLine" +
                                             std::to_string(i)))
            if (auto* text = t->gameObject().GetComponent<engine::Text>()) text->text = lines[i];
}

// Does nothing when the debugger is not up, so it can be called at any time.
void RemoveDebugger() {
    auto& rt = engine::RT();
    if (auto* root = rt.FindAny("MediationDebugger")) rt.Destroy(root);
}

}  // namespace kits::adsdk_ui
