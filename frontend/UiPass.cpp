/*
 * Paints the UI in three separate passes: screen canvases with the gamepad's focus frame on top,
 * canvases placed in the world, and immediate-mode controls. Both canvas passes walk the object
 * tree from each canvas, multiplying group alpha on the way down and painting a parent before its
 * children. Layout has y pointing up; one conversion turns it into the top-left pixel box that an
 * element's effects, picture, control parts and text share. Sliders are the exception to the
 * order: they claim their fill and handle objects, which the walk then skips, and paint their
 * value after their children.
 */
#include "frontend/UiPass.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_set>

#include "engine/GraphicEffect.h"
#include "engine/Log.h"

#include "frontend/FillShape.h"
#include "frontend/PadFocus.h"
#include "frontend/UiTree.h"

namespace frontend {

using engine::Color;
using engine::GameObject;
using engine::Rect;

namespace {

constexpr Color kButtonFace{0.86f, 0.86f, 0.86f, 1};
constexpr Color kEdge{0.3f, 0.3f, 0.3f, 1};
constexpr Color kTrack{0.18f, 0.18f, 0.2f, 0.85f};
constexpr Color kSliderFill{0.25f, 0.55f, 0.95f, 1};
constexpr Color kCheck{0.15f, 0.15f, 0.15f, 1};

// Where layout rectangles land on screen. Screen canvases lay out in screen pixels already;
// a world canvas lays out in its own units, scaled and placed over its object.
struct Space {
    bool screen = true;
    float scale = 1;
    // Where layout point (0, 0) lands, in pixels with y still pointing up.
    engine::Vec2 origin{};
    float screenHeight = 0;
};

// What one walk carries along. The screen canvases share a single Pass; each world canvas gets its
// own, since scale and origin differ.
struct Pass {
    engine::Runtime& rt;
    Painter& painter;
    Space space;
    // Objects a slider paints itself. The walk skips them together with everything below them, so
    // they must be entered before it reaches them.
    std::unordered_set<const GameObject*> drawnByControl;
};

// The first enabled component of the type, so a disabled one ahead of it does not hide it; nullptr
// when there is none.
template <class T>
T* Enabled(GameObject& o) {
    for (T* c : o.GetComponents<T>())
        if (c->enabled()) return c;
    return nullptr;
}

// Several groups on one object multiply: 0.5 and 0.5 give 0.25. Groups on its parents are not
// counted here, as the walk already carries their product.
float GroupAlpha(GameObject& o) {
    float a = 1;
    for (auto* g : o.GetComponents<engine::CanvasGroup>())
        if (g->enabled()) a *= g->alpha();
    return a;
}

SDL_FRect ToPixels(const Space& s, const Rect& r) {
    float x = s.origin.x + r.x * s.scale, y = s.origin.y + r.y * s.scale;
    float w = r.width * s.scale, h = r.height * s.scale;
    // The top edge in layout is y + h, which becomes the box's y: on a 720 high screen, y 100 and
    // height 50 give 720 - 150 = 570.
    return {x, s.screenHeight - (y + h), w, h};
}

// The same rule as RectTransform::ScreenRect, inside a given parent rectangle.
Rect LayoutIn(const engine::RectTransform& t, const Rect& parent) {
    float minX = parent.x + parent.width * t.anchorMin.x;
    float maxX = parent.x + parent.width * t.anchorMax.x;
    float minY = parent.y + parent.height * t.anchorMin.y;
    float maxY = parent.y + parent.height * t.anchorMax.y;
    // sizeDelta is added to the span between the anchors: in a parent 200 wide, anchors 0 and 1
    // with a sizeDelta.x of -20 give a width of 180. With the pivot at 0.5 and no offset, ax is
    // 100 and the left edge 100 - 90 = 10.
    float w = (maxX - minX) + t.sizeDelta.x;
    float h = (maxY - minY) + t.sizeDelta.y;
    float ax = minX + (maxX - minX) * t.pivot.x + t.anchoredPosition.x;
    float ay = minY + (maxY - minY) * t.pivot.y + t.anchoredPosition.y;
    return {ax - w * t.pivot.x, ay - h * t.pivot.y, w, h};
}

// The order is the precedence: disabled beats pressed, and pressed beats hovered.
Color StateColor(engine::Selectable& s) {
    if (!s.IsInteractable()) return s.disabledColor;
    if (s.pressed()) return s.pressedColor;
    if (s.hovered) return s.highlightedColor;
    return s.normalColor;
}

std::shared_ptr<engine::Sprite> StateSprite(engine::Selectable* s,
                                            std::shared_ptr<engine::Sprite> normal) {
    if (!s) return normal;
    std::shared_ptr<engine::Sprite> swap;
    if (!s->IsInteractable())
        swap = s->disabledSprite;
    else if (s->pressed())
        swap = s->pressedSprite;
    else if (s->hovered)
        swap = s->highlightedSprite;
    // A state with no sprite of its own keeps the normal picture.
    return swap ? swap : normal;
}

Color Faded(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}

// The largest box of the sprite's shape that fits, centred: a 50 x 50 sprite in a 200 x 100 box
// scales by 2 and sits 50 in from the left. A sprite without a size fills the box.
SDL_FRect FitAspect(const SDL_FRect& box, const engine::Sprite& s) {
    if (s.width <= 0 || s.height <= 0) return box;
    float scale =
        std::min(box.w / static_cast<float>(s.width), box.h / static_cast<float>(s.height));
    float w = s.width * scale, h = s.height * scale;
    return {box.x + (box.w - w) * 0.5f, box.y + (box.h - h) * 0.5f, w, h};
}

void DrawImage(Pass& pass, engine::Image& img, engine::Selectable* sel, const SDL_FRect& box,
               float alpha, float turnDegrees) {
    Color c = Faded(sel ? Multiply(img.color, StateColor(*sel)) : img.color, alpha);
    auto sprite = StateSprite(sel, img.sprite);
    SDL_Texture* tex = sprite ? pass.painter.SpriteTexture(*sprite) : nullptr;
    if (img.type == engine::ImageType::Filled) {
        // The points are fractions of the box with y pointing up, so 1 - uv.y flips them for both
        // the screen position and the texture row.
        auto tris =
            FillTriangles(img.fillMethod, img.fillOrigin, img.fillClockwise, img.fillAmount());
        std::vector<SDL_Vertex> v;
        v.reserve(tris.size());
        SDL_Color sc = ToSdl(c);
        for (auto uv : tris)
            v.push_back({{box.x + uv.x * box.w, box.y + (1 - uv.y) * box.h}, sc, {uv.x, 1 - uv.y}});
        pass.painter.Triangles(v, tex);
        return;
    }
    if (tex)
        pass.painter.Texture(tex, nullptr, img.preserveAspect ? FitAspect(box, *sprite) : box, c,
                             turnDegrees);
    else
        pass.painter.FillRect(box, c);
}

// A picture turned in its own plane (a gauge's needle): counter-clockwise z in the scene is
// clockwise degrees on screen, whose y points down.
float TurnOf(GameObject& o) {
    const float z = o.transform().localEulerAngles().z;
    return std::isfinite(z) ? -z : 0.0f;
}

void DrawRawImage(Pass& pass, engine::RawImage& img, const SDL_FRect& box, float alpha) {
    Color c = Faded(img.color, alpha);
    SDL_Texture* tex = img.texture ? pass.painter.SpriteTexture(*img.texture) : nullptr;
    if (tex)
        pass.painter.Texture(tex, nullptr, box, c);
    else
        pass.painter.FillRect(box, c);
}

void DrawCheckbox(Pass& pass, engine::Toggle& t, const SDL_FRect& box, float alpha) {
    // A square as large as the box's shorter side, at the left edge and centred in height. In a
    // 100 x 20 box it is 20 wide, and the tick is 10 wide after an inset of 5.
    float side = std::min(box.w, box.h);
    SDL_FRect sq{box.x, box.y + (box.h - side) * 0.5f, side, side};
    pass.painter.FillRect(sq, Faded(StateColor(t), alpha));
    pass.painter.OutlineRect(sq, Faded(kEdge, alpha));
    if (t.isOn()) {
        float inset = side * 0.25f;
        pass.painter.FillRect({sq.x + inset, sq.y + inset, side - 2 * inset, side - 2 * inset},
                              Faded(kCheck, alpha));
    }
}

// The walk skips a slider's fill and handle objects, so their colours are fetched here. A
// reference to nothing, or to an object without an enabled Image, gives the fallback.
Color ImageColorOf(const engine::Ref<GameObject>& ref, Color fallback) {
    if (GameObject* o = ref.get())
        if (auto* img = Enabled<engine::Image>(*o)) return img->color;
    return fallback;
}

// The slider's bar and knob go over its children, as its fill and handle would.
void DrawSliderValue(Pass& pass, engine::Slider& s, const SDL_FRect& box, float alpha) {
    float t = std::clamp(s.normalizedValue(), 0.0f, 1.0f);
    // Infinities are already clamped; this stops a NaN from reaching the bar's width and the
    // knob's position.
    if (!std::isfinite(t)) t = 0;
    // The same height rule as the track in DrawElement, so the filled part covers the track
    // exactly. Change both together.
    float barH = s.interactable ? std::max(4.0f, box.h * 0.3f) : box.h;
    SDL_FRect bar{box.x, box.y + (box.h - barH) * 0.5f, box.w * t, barH};
    pass.painter.FillRect(bar, Faded(ImageColorOf(s.fillRect, kSliderFill), alpha));
    // A slider nobody can move is a progress bar: a framed track, no knob.
    if (!s.interactable) {
        pass.painter.OutlineRect(box, Faded(kEdge, alpha));
        return;
    }
    // A tenth of the width but at least 8 pixels, and never taller than the box. It is centred on
    // the value, so at either end half of it hangs outside the box.
    float knob = std::min(box.h, std::max(8.0f, box.w * 0.1f));
    SDL_FRect handle{box.x + box.w * t - knob * 0.5f, box.y + (box.h - knob) * 0.5f, knob, knob};
    Color hc = Multiply(ImageColorOf(s.handleRect, Color::White()), StateColor(s));
    pass.painter.FillRect(handle, Faded(hc, alpha));
    pass.painter.OutlineRect(handle, Faded(kEdge, alpha));
}

// The icon font comes with the system's font-awesome package, not with the game's assets; a
// copy among the assets still wins.
constexpr const char* kIconFontName = "FontAwesome";
constexpr const char* kIconFontFile =
    "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";

// The lookup runs once and its result is kept, even an empty one, so the warning is logged at most
// once and a font installed later is seen only after a restart.
const std::string& IconFontPath() {
    static const std::string path = [] {
        std::error_code ec;
        if (std::filesystem::is_regular_file(kIconFontFile, ec)) return std::string(kIconFontFile);
        engine::LogWarning(std::string("Icon font not found at ") + kIconFontFile +
                           " (install fonts-font-awesome); icons are drawn with the default font");
        return std::string();
    }();
    return path;
}

// `tint`, when given, replaces the text's own colour (shadows and outlines).
void DrawText(Pass& pass, engine::Text& t, const SDL_FRect& box, float alpha,
              const Color* tint = nullptr) {
    TextStyle style;
    style.fontPath = pass.painter.FontPath(pass.rt.resources(), t.font);
    // The system's font is tried only after the assets gave no path for this name.
    if (style.fontPath.empty() && t.font == kIconFontName) style.fontPath = IconFontPath();
    float size = static_cast<float>(t.fontSize) * pass.space.scale;
    // Skips text under 2 pixels, as on a distant world canvas; the negated test also drops a NaN
    // size before it is rounded.
    if (!(size >= 2)) return;
    style.size = static_cast<int>(std::lround(std::min(size, 400.0f)));
    style.alignment = t.alignment;
    style.bestFit = t.bestFit;
    // `alpha` does not touch a tint, so whoever passes one must have faded it already, as
    // DrawEffectsUnder does.
    pass.painter.Text(t.text, style, box, tint ? *tint : Faded(t.color, alpha));
}

// The silhouette of an element's graphic in one colour: what shadows and outlines are made of.
void DrawSilhouette(Pass& pass, GameObject& o, const SDL_FRect& box, Color c) {
    if (auto* img = Enabled<engine::Image>(o)) {
        // A filled picture may cover only part of its box, so a silhouette of the whole box would
        // show where the picture is not.
        if (img->type == engine::ImageType::Filled) return;
        SDL_Texture* tex = img->sprite ? pass.painter.SpriteTexture(*img->sprite) : nullptr;
        if (tex)
            pass.painter.Texture(tex, nullptr,
                                 img->preserveAspect ? FitAspect(box, *img->sprite) : box, c);
        else
            pass.painter.FillRect(box, c);
    } else if (auto* text = Enabled<engine::Text>(o)) {
        DrawText(pass, *text, box, 1, &c);
    }
}

// `grow` pushes out all four sides: a box 100 wide grown by 5 is 110 wide and starts 5 further
// left.
SDL_FRect Moved(const SDL_FRect& box, float dx, float dy, float grow = 0) {
    return {box.x + dx - grow, box.y + dy - grow, box.w + 2 * grow, box.h + 2 * grow};
}

// Shadows, soft shadows and outlines of the element, drawn under its graphic. Layout units
// point up; SDL's pixels point down.
void DrawEffectsUnder(Pass& pass, GameObject& o, const SDL_FRect& box, float alpha) {
    for (auto* e : o.GetComponents<engine::GraphicEffect>()) {
        if (!e->enabled()) continue;
        const engine::GraphicEffectLook look = e->Look();
        // Only a look that asks for it fades with its graphic: a half-clear picture then gets a
        // half-strength shadow.
        float graphicAlpha = 1;
        if (auto* g = Enabled<engine::Graphic>(o); g && look.useGraphicAlpha)
            graphicAlpha = g->color.a;
        const Color c = Faded(look.color, alpha * graphicAlpha);
        const float dx = look.distance.x * pass.space.scale;
        // The sign flips because layout y points up: a distance of (1, -1) at scale 2 moves the
        // shadow 2 right and 2 down.
        const float dy = -look.distance.y * pass.space.scale;
        using Kind = engine::GraphicEffectLook::Kind;
        if (look.kind == Kind::Shadow) {
            DrawSilhouette(pass, o, Moved(box, dx, dy), c);
        } else if (look.kind == Kind::Outline) {
            // Four copies, one towards each corner; the graphic painted later covers the middle
            // and leaves a rim.
            for (float sx : {1.0f, -1.0f})
                for (float sy : {1.0f, -1.0f})
                    DrawSilhouette(pass, o, Moved(box, sx * dx, sy * dy), c);
        } else if (look.kind == Kind::SoftShadow && !look.inset && Enabled<engine::Image>(o)) {
            // A blur as a few widening layers, each adding a share of the colour.
            constexpr int kLayers = 4;
            const float reach = std::max(0.0f, look.size * pass.space.scale * 0.5f);
            const float spread = look.spread * pass.space.scale;
            // Size 8 at scale 1 with no spread gives layers grown by 4, 3, 2 and 1. Each has a
            // quarter of the alpha, and they overlap more towards the middle, so the edge fades
            // outwards.
            for (int k = kLayers; k >= 1; --k) {
                const float grow = spread + reach * static_cast<float>(k) / kLayers;
                pass.painter.FillRect(Moved(box, dx, dy, grow), Faded(c, 1.0f / kLayers));
            }
        }
    }
}

void DrawElement(Pass& pass, GameObject& o, const SDL_FRect& box, float alpha) {
    // Nothing is painted for an empty or NaN box, but DrawNode still goes on to the children,
    // which may have a size of their own.
    if (!(box.w > 0) || !(box.h > 0)) return;
    engine::Selectable* sel = Enabled<engine::Selectable>(o);
    DrawEffectsUnder(pass, o, box, alpha);
    // Set once a picture is painted, which then stands for the control's look and keeps the plain
    // track and button face below from covering it.
    bool graphic = false;
    if (auto* img = Enabled<engine::Image>(o)) {
        DrawImage(pass, *img, sel, box, alpha, TurnOf(o));
        graphic = true;
    } else if (auto* raw = Enabled<engine::RawImage>(o)) {
        DrawRawImage(pass, *raw, box, alpha);
        graphic = true;
    }
    if (auto* slider = dynamic_cast<engine::Slider*>(sel); slider && !graphic) {
        float h = slider->interactable ? std::max(4.0f, box.h * 0.3f) : box.h;
        pass.painter.FillRect({box.x, box.y + (box.h - h) * 0.5f, box.w, h}, Faded(kTrack, alpha));
    }
    if (auto* button = dynamic_cast<engine::Button*>(sel); button && !graphic) {
        // A button built without a picture still has to look like one.
        pass.painter.FillRect(box, Faded(Multiply(kButtonFace, StateColor(*button)), alpha));
        pass.painter.OutlineRect(box, Faded(kEdge, alpha));
    }
    if (auto* toggle = dynamic_cast<engine::Toggle*>(sel); toggle && !toggle->graphic)
        DrawCheckbox(pass, *toggle, box, alpha);
    // Text comes last so that it lies over the picture or button face of the same object.
    if (auto* text = Enabled<engine::Text>(o)) DrawText(pass, *text, box, alpha);
}

void DrawNode(Pass& pass, GameObject& o, const Rect& parentLayout, float alpha) {
    if (!o.activeInHierarchy() || pass.drawnByControl.count(&o)) return;
    alpha *= GroupAlpha(o);
    // Alpha multiplies downwards, so nothing below a fully faded object could show and the whole
    // branch is skipped.
    if (alpha <= 0) return;
    // An object without a RectTransform hands its parent's rectangle on to its children. So does a
    // world canvas at the root, whose rectangle DrawWorldCanvases has already placed.
    Rect layout = parentLayout;
    auto* rtf = o.GetComponent<engine::RectTransform>();
    if (rtf && !o.GetComponent<engine::Canvas>())
        layout = pass.space.screen ? rtf->ScreenRect() : LayoutIn(*rtf, parentLayout);
    else if (rtf && pass.space.screen)
        layout = rtf->ScreenRect();
    SDL_FRect box = ToPixels(pass.space, layout);
    auto* slider = Enabled<engine::Slider>(o);
    if (slider) {
        // Must come before the loop over the children, or the fill and handle would be painted as
        // ordinary elements too.
        if (GameObject* f = slider->fillRect.get()) pass.drawnByControl.insert(f);
        if (GameObject* h = slider->handleRect.get()) pass.drawnByControl.insert(h);
    }
    if (rtf) DrawElement(pass, o, box, alpha);
    for (engine::Transform* ch : o.transform().children())
        DrawNode(pass, ch->gameObject(), layout, alpha);
    if (slider && rtf && box.w > 0 && box.h > 0) DrawSliderValue(pass, *slider, box, alpha);
}

// The walk starts at the canvas, so groups above it are folded in here. It begins at the parent
// because DrawNode applies the canvas's own groups, which would otherwise count twice.
float AlphaAbove(GameObject& o) {
    engine::Transform* p = o.transform().parent();
    return p ? engine::CanvasGroup::EffectiveAlpha(p->gameObject()) : 1.0f;
}

// A gamepad's focus: a bright frame round the control, kept inside the screen.
void DrawPadFocus(engine::Runtime& rt, Painter& painter) {
    engine::Selectable* s = rt.State<PadFocus>().control.get();
    if (!s || !s->isActiveAndEnabled()) return;
    const Rect r = ControlRect(*s);
    const float w = static_cast<float>(rt.screen().width);
    const float h = static_cast<float>(rt.screen().height);
    constexpr float kRing = 4, kGap = 2;
    // The frame stands 2 pixels off the control and is 4 thick. A control at the left edge would
    // put it at -6, so it is held at 0 and stays visible.
    const float x0 = std::max(0.0f, r.x - kGap - kRing);
    const float x1 = std::min(w, r.x + r.width + kGap + kRing);
    const float top = std::max(0.0f, h - (r.y + r.height) - kGap - kRing);
    const float bottom = std::min(h, h - r.y + kGap + kRing);
    // A control wholly off the screen leaves no room between the clamped edges, so it gets no
    // frame.
    if (!(x1 > x0) || !(bottom > top)) return;
    constexpr Color kFocus{1.0f, 0.85f, 0.2f, 1};
    painter.FillRect({x0, top, x1 - x0, kRing}, kFocus);
    painter.FillRect({x0, bottom - kRing, x1 - x0, kRing}, kFocus);
    painter.FillRect({x0, top, kRing, bottom - top}, kFocus);
    painter.FillRect({x1 - kRing, top, kRing, bottom - top}, kFocus);
}

}  // namespace

void DrawScreenUi(engine::Runtime& rt, Painter& painter) {
    Pass pass{rt, painter, {}, {}};
    pass.space.screenHeight = static_cast<float>(rt.screen().height);
    Rect screen{0, 0, static_cast<float>(rt.screen().width), pass.space.screenHeight};
    for (engine::Canvas* c : ScreenCanvases(rt))
        DrawNode(pass, c->gameObject(), screen, AlphaAbove(c->gameObject()));
    // After all canvases, so that no element covers the frame.
    DrawPadFocus(rt, painter);
}

void DrawWorldCanvases(engine::Runtime& rt, Painter& painter, const WorldView& view) {
    for (engine::Canvas* c : WorldCanvases(rt)) {
        GameObject& root = c->gameObject();
        auto* rtf = root.GetComponent<engine::RectTransform>();
        // A canvas without a RectTransform counts as 100 x 100 units, centred on its object.
        engine::Vec2 size = rtf ? rtf->sizeDelta : engine::Vec2{100, 100};
        engine::Vec2 pivot = rtf ? rtf->pivot : engine::Vec2{0.5f, 0.5f};
        // Pixels per layout unit, from the x scale alone; the absolute value keeps a mirrored
        // object's size positive.
        float scale = std::fabs(root.transform().lossyScale().x) * view.pixelsPerMetre;
        // Skips a canvas whose longer side is under 2 pixels, or whose scale is NaN.
        if (!(scale * std::max(size.x, size.y) >= 2)) continue;
        SDL_FPoint at = view.Project(root.transform().position());
        Pass pass{rt, painter, {}, {}};
        pass.space.screen = false;
        pass.space.scale = scale;
        pass.space.screenHeight = view.height;
        // The projected point has y pointing down, while ToPixels expects it up and flips it back:
        // at.y 200 in a view 720 high is stored as 520 and comes out at 200 again.
        pass.space.origin = {at.x, view.height - at.y};
        // Puts the pivot at layout (0, 0), and so on the projected point: 100 x 100 with a centred
        // pivot starts at (-50, -50).
        Rect local{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
        DrawNode(pass, root, local, AlphaAbove(root));
    }
}

void DrawImmediateGui(engine::Runtime& rt, Painter& painter) {
    for (const auto& ctl : rt.gui().lastPass()) {
        // These rectangles are used as they are, with no flip, unlike those of the canvases.
        SDL_FRect box{ctl.rect.x, ctl.rect.y, ctl.rect.width, ctl.rect.height};
        TextStyle style;
        style.size = 14;
        if (ctl.isButton) {
            painter.FillRect(box, {0.2f, 0.2f, 0.22f, 0.88f});
            painter.OutlineRect(box, {0.85f, 0.85f, 0.85f, 1});
            style.alignment = engine::TextAnchor::MiddleCenter;
            style.wrap = false;
        } else {
            style.alignment = engine::TextAnchor::UpperLeft;
        }
        painter.Text(ctl.label, style, box, Color::White());
    }
}

}  // namespace frontend
