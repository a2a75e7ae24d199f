#include "frontend/ui/UiPass.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>

#include "engine/GraphicEffect.h"
#include "engine/Log.h"

#include "frontend/FillShape.h"
#include "frontend/input/PadFocus.h"
#include "frontend/ui/UiTree.h"

namespace frontend {

using engine::Color;
using engine::GameObject;
using engine::Rect;

namespace {

// Colours for controls that have no picture of their own; the state tint and the group alpha are
// applied on top.
constexpr Color kButtonFace{0.86f, 0.86f, 0.86f, 1};
constexpr Color kEdge{0.3f, 0.3f, 0.3f, 1};
constexpr Color kTrack{0.18f, 0.18f, 0.2f, 0.85f};
constexpr Color kSliderFill{0.25f, 0.55f, 0.95f, 1};
constexpr Color kCheck{0.15f, 0.15f, 0.15f, 1};

// Where layout rectangles land on screen. Screen canvases lay out in screen pixels already;
// a world canvas lays out in its own units, scaled and placed over its object.
struct Space {
    // The defaults suit a screen canvas, which needs only screenHeight filled in. Origin is in
    // pixels but counted from the bottom, like the layout, and ToPixels does the flip.
    bool screen = true;
    float scale = 1;
    engine::Vec2 origin{};
    float screenHeight = 0;
};

// What a pass fills as it goes, kept by the runtime so its room is made once.
struct PassLists {
    std::vector<const GameObject*> drawnByControl;  // a slider's fill and handle
    std::vector<engine::Vec2> fill;                 // a filled image's triangles
    std::vector<SDL_Vertex> vertices;
};

struct Pass {
    engine::Runtime& rt;
    Painter& painter;
    Space space;
    PassLists& lists;
};

// The control list is cleared for each pass, since it holds bare pointers to objects that may be
// gone by the next frame. The result refers to the runtime's own copy, so starting a new pass also
// empties the list of one still in use.
PassLists& ListsFor(engine::Runtime& rt) {
    PassLists& l = rt.State<PassLists>();
    l.drawnByControl.clear();
    return l;
}

bool DrawnByControl(const Pass& pass, const GameObject* o) {
    const auto& v = pass.lists.drawnByControl;
    return std::find(v.begin(), v.end(), o) != v.end();
}

// Scales and places the rectangle with y up, then flips it by its top edge, because SDL boxes
// start at the upper left. At scale 1 and height 600, a rectangle with y 100 and height 50 lands
// at 600 - 150 = 450.
SDL_FRect ToPixels(const Space& s, const Rect& r) {
    float x = s.origin.x + r.x * s.scale, y = s.origin.y + r.y * s.scale;
    float w = r.width * s.scale, h = r.height * s.scale;
    return {x, s.screenHeight - (y + h), w, h};
}

// The same rule as RectTransform::ScreenRect, inside a given parent rectangle.
Rect LayoutIn(const engine::RectTransform& t, const Rect& parent) {
    // The anchors mark a span of the parent, sizeDelta is added to that span, and the pivot says
    // which point of the result sits at the anchored position. With a parent 200 wide at x 0,
    // anchors 0 and 1, sizeDelta -20, pivot 0.5 and no offset, the width is 180 and x is 100 - 90
    // = 10.
    float minX = parent.x + parent.width * t.anchorMin.x;
    float maxX = parent.x + parent.width * t.anchorMax.x;
    float minY = parent.y + parent.height * t.anchorMin.y;
    float maxY = parent.y + parent.height * t.anchorMax.y;
    float w = (maxX - minX) + t.sizeDelta.x;
    float h = (maxY - minY) + t.sizeDelta.y;
    float ax = minX + (maxX - minX) * t.pivot.x + t.anchoredPosition.x;
    float ay = minY + (maxY - minY) * t.pivot.y + t.anchoredPosition.y;
    return {ax - w * t.pivot.x, ay - h * t.pivot.y, w, h};
}

// The order is the priority: a disabled control shows its disabled colour even while hovered, and
// a press wins over a hover. StateSprite tests the same states in the same order, so tint and
// picture agree.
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
    // A state without a picture of its own keeps the normal one, which may itself be null.
    return swap ? swap : normal;
}

Color Faded(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}

// The smaller of the two ratios fits the whole picture inside, and the spare room is split evenly.
// A 50 by 50 sprite in a 200 by 100 box scales by 2 and sits 50 pixels in from the left. A sprite
// without a size takes the full box.
SDL_FRect FitAspect(const SDL_FRect& box, const engine::Sprite& s) {
    if (s.width <= 0 || s.height <= 0) return box;
    float scale =
        std::min(box.w / static_cast<float>(s.width), box.h / static_cast<float>(s.height));
    float w = s.width * scale, h = s.height * scale;
    return {box.x + (box.w - w) * 0.5f, box.y + (box.h - h) * 0.5f, w, h};
}

// A gradient's colour at a point of the graphic, u to the right and v down (0 to 1), from its
// corners: upper left, upper right, lower left, lower right.
Color CornerMix(const Color* corners, float u, float v) {
    auto mix = [](Color a, Color b, float t) {
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                     a.a + (b.a - a.a) * t};
    };
    // Mixes along the top edge and the bottom edge by u, then between those two by v. At u and v
    // 0.5 each corner counts for a quarter.
    return mix(mix(corners[0], corners[1], u), mix(corners[2], corners[3], u), v);
}

// The box as two triangles, each corner its own colour: a gradient over a picture or a plain one.
void CornerQuad(Painter& painter, SDL_Texture* tex, const SDL_FRect& box, Color c,
                const Color* corners) {
    // The corners run in the order CornerMix uses: upper left, upper right, lower left, lower
    // right. Both triangles share the edge from the first to the last.
    const float us[4] = {0, 1, 0, 1}, vs[4] = {0, 0, 1, 1};
    SDL_Vertex q[4];
    for (int i = 0; i < 4; ++i)
        q[i] = {{box.x + us[i] * box.w, box.y + vs[i] * box.h},
                ToSdl(Multiply(c, corners[i])),
                {us[i], vs[i]}};
    painter.Triangles({q[0], q[1], q[3], q[0], q[3], q[2]}, tex);
}

void DrawImage(Pass& pass, engine::Image& img, engine::Selectable* sel, const SDL_FRect& box,
               float alpha, float turnDegrees, const Color* gradient) {
    // The image's own colour is multiplied by the control's state colour, so a white state colour
    // leaves it as it is.
    Color c = Faded(sel ? Multiply(img.color, StateColor(*sel)) : img.color, alpha);
    auto sprite = StateSprite(sel, img.sprite);
    SDL_Texture* tex = sprite ? pass.painter.SpriteTexture(*sprite) : nullptr;
    // A filled image comes first because its shape is made of triangles; a gradient is then worked
    // out at each vertex, where the plain box needs only its four corners.
    if (img.type == engine::ImageType::Filled) {
        std::vector<engine::Vec2>& tris = pass.lists.fill;
        FillTriangles(img.fillMethod, img.fillOrigin, img.fillClockwise, img.fillAmount(), tris);
        std::vector<SDL_Vertex>& v = pass.lists.vertices;
        v.clear();
        SDL_Color sc = ToSdl(c);
        // The fill's points are shares of the box with y up, while both pixels and texture rows
        // run down, hence 1 - y in the position, the gradient and the texture coordinate alike.
        for (auto uv : tris)
            v.push_back({{box.x + uv.x * box.w, box.y + (1 - uv.y) * box.h},
                         gradient ? ToSdl(Multiply(c, CornerMix(gradient, uv.x, 1 - uv.y))) : sc,
                         {uv.x, 1 - uv.y}});
        pass.painter.Triangles(v, tex);
        return;
    }
    if (gradient) {
        // A texture exists only when there is a sprite, so testing tex first is what makes reading
        // *sprite valid here and in the plain case below.
        CornerQuad(pass.painter, tex, tex && img.preserveAspect ? FitAspect(box, *sprite) : box, c,
                   gradient);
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
    // A scene angle of 30 gives -30, which SDL turns counter-clockwise. A broken angle draws the
    // picture upright.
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
    float side = std::min(box.w, box.h);
    // The box is a square at the left end, centred in height: in a control 200 by 40 it is 40
    // wide. The mark is inset by a quarter on each side, leaving 20.
    SDL_FRect sq{box.x, box.y + (box.h - side) * 0.5f, side, side};
    pass.painter.FillRect(sq, Faded(StateColor(t), alpha));
    pass.painter.OutlineRect(sq, Faded(kEdge, alpha));
    if (t.isOn()) {
        float inset = side * 0.25f;
        pass.painter.FillRect({sq.x + inset, sq.y + inset, side - 2 * inset, side - 2 * inset},
                              Faded(kCheck, alpha));
    }
}

// The fallback covers both an empty reference and an object whose Image is absent or disabled.
Color ImageColorOf(const engine::Ref<GameObject>& ref, Color fallback) {
    if (GameObject* o = ref.get())
        if (auto* img = Enabled<engine::Image>(*o)) return img->color;
    return fallback;
}

// The slider's bar and knob go over its children, as its fill and handle would.
void DrawSliderValue(Pass& pass, engine::Slider& s, const SDL_FRect& box, float alpha) {
    float t = std::clamp(s.normalizedValue(), 0.0f, 1.0f);
    // The clamp already brings infinities to 0 or 1, but NaN passes through it, so it is caught
    // afterwards.
    if (!std::isfinite(t)) t = 0;
    // A movable slider has a thin bar, 30 percent of the height and at least 4 pixels. DrawElement
    // uses the same formula for the track, so the two must change together or the bar will not
    // cover the track.
    float barH = s.interactable ? std::max(4.0f, box.h * 0.3f) : box.h;
    SDL_FRect bar{box.x, box.y + (box.h - barH) * 0.5f, box.w * t, barH};
    pass.painter.FillRect(bar, Faded(ImageColorOf(s.fillRect, kSliderFill), alpha));
    // A slider nobody can move is a progress bar: a framed track, no knob.
    if (!s.interactable) {
        pass.painter.OutlineRect(box, Faded(kEdge, alpha));
        return;
    }
    // At least 8 pixels, about a tenth of the width, but no taller than the control. In a 200 by
    // 20 box it is 20 wide, and at half value it starts at 100 - 10 = 90, centred on the bar's
    // end; at either end of the range half of it hangs outside the box.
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

const std::string& IconFontPath() {
    // Looked up once per run, so the warning is logged a single time and a font installed while
    // the game runs is not noticed until a restart. The error_code form keeps a failed lookup from
    // throwing.
    static const std::string path = [] {
        std::error_code ec;
        if (std::filesystem::is_regular_file(kIconFontFile, ec)) return std::string(kIconFontFile);
        engine::LogWarning(std::string("Icon font not found at ") + kIconFontFile +
                           " (install fonts-font-awesome); icons are drawn with the default font");
        return std::string();
    }();
    return path;
}

// Declared ahead because DrawText's gradient path needs it.
TextStyle StyleOf(Pass& pass, engine::Text& t);

// `tint`, when given, replaces the text's own colour (shadows and outlines); `gradient` gives
// the corners' colours over it.
void DrawText(Pass& pass, engine::Text& t, const SDL_FRect& box, float alpha,
              const Color* tint = nullptr, const Color* gradient = nullptr) {
    // The gradient path asks the painter where the text's texture would go and lays a
    // four-coloured quad there. A tint takes precedence, so shadows and outlines stay in one
    // colour.
    if (gradient && !tint) {
        const TextStyle style = StyleOf(pass, t);
        if (style.size < 2) return;
        SDL_Texture* tex = nullptr;
        SDL_FRect dst{};
        if (pass.painter.TextPlacement(t.text, style, box, tex, dst))
            CornerQuad(pass.painter, tex, dst, Faded(t.color, alpha), gradient);
        return;
    }
    TextStyle style;
    style.fontPath = pass.painter.FontPath(pass.rt.resources(), t.font);
    // The system font is tried only when the resources gave no path for that name.
    if (style.fontPath.empty() && t.font == kIconFontName) style.fontPath = IconFontPath();
    float size = static_cast<float>(t.fontSize) * pass.space.scale;
    // Written as a negated test so that a NaN size is dropped too, along with text too small to
    // read.
    if (!(size >= 2)) return;
    style.size = static_cast<int>(std::lround(std::min(size, 400.0f)));
    style.alignment = t.alignment;
    style.bestFit = t.bestFit;
    style.wrap = t.settings.horizontalOverflow != 1;
    // A tint is used as it is, without alpha: the caller has already faded it.
    pass.painter.Text(t.text, style, box, tint ? *tint : Faded(t.color, alpha));
}

// Follows the same rules as the plain path of DrawText; a change to one belongs in the other, or
// text with a gradient or a shine would be sized or placed differently. Size 0 means do not draw,
// which callers test as below 2: font size 24 at scale 0.05 is 1.2 and gives 0.
TextStyle StyleOf(Pass& pass, engine::Text& t) {
    TextStyle style;
    style.fontPath = pass.painter.FontPath(pass.rt.resources(), t.font);
    if (style.fontPath.empty() && t.font == kIconFontName) style.fontPath = IconFontPath();
    float size = static_cast<float>(t.fontSize) * pass.space.scale;
    style.size = size >= 2 ? static_cast<int>(std::lround(std::min(size, 400.0f))) : 0;
    style.alignment = t.alignment;
    style.bestFit = t.bestFit;
    style.wrap = t.settings.horizontalOverflow != 1;  // 1: the text runs on past its box
    return style;
}

// The silhouette of an element's graphic in one colour: what shadows and outlines are made of.
void DrawSilhouette(Pass& pass, GameObject& o, const SDL_FRect& box, Color c) {
    if (auto* img = Enabled<engine::Image>(o)) {
        // A partly filled image casts nothing, since a full box would show where the image itself
        // is empty.
        if (img->type == engine::ImageType::Filled) return;
        SDL_Texture* tex = img->sprite ? pass.painter.SpriteTexture(*img->sprite) : nullptr;
        if (tex)
            pass.painter.Texture(tex, nullptr,
                                 img->preserveAspect ? FitAspect(box, *img->sprite) : box, c);
        else
            pass.painter.FillRect(box, c);
    } else if (auto* text = Enabled<engine::Text>(o)) {
        // Alpha 1, as c already carries the fading.
        DrawText(pass, *text, box, 1, &c);
    }
}

// Offsets are in pixels with y down, and grow is added on each side: a box 100 wide grown by 5
// starts 5 further left and is 110 wide.
SDL_FRect Moved(const SDL_FRect& box, float dx, float dy, float grow = 0) {
    return {box.x + dx - grow, box.y + dy - grow, box.w + 2 * grow, box.h + 2 * grow};
}

// Shadows, soft shadows and outlines of the element, drawn under its graphic. Layout units
// point up; SDL's pixels point down.
void DrawEffectsUnder(Pass& pass, GameObject& o, const SDL_FRect& box, float alpha) {
    o.ForEachComponent<engine::GraphicEffect>([&](engine::GraphicEffect& effect) {
        engine::GraphicEffect* e = &effect;
        if (!e->enabled()) return;
        const engine::GraphicEffectLook look = e->Look();
        float graphicAlpha = 1;
        // With useGraphicAlpha set, a half-transparent picture casts a half-strength shadow.
        // Without an enabled graphic the factor stays 1.
        if (auto* g = Enabled<engine::Graphic>(o); g && look.useGraphicAlpha)
            graphicAlpha = g->color.a;
        const Color c = Faded(look.color, alpha * graphicAlpha);
        const float dx = look.distance.x * pass.space.scale;
        // Negated for the flip of y: a distance of (2, -3) at scale 1 moves the copy 2 right and 3
        // down.
        const float dy = -look.distance.y * pass.space.scale;
        using Kind = engine::GraphicEffectLook::Kind;
        if (look.kind == Kind::Shadow) {
            DrawSilhouette(pass, o, Moved(box, dx, dy), c);
        } else if (look.kind == Kind::Outline) {
            // Four copies, one at each diagonal; the graphic drawn later covers the middle and
            // leaves the rim. Kinds not named in this chain draw nothing here; the gradient and
            // the shine are picked up by OverlaysOf.
            for (float sx : {1.0f, -1.0f})
                for (float sy : {1.0f, -1.0f})
                    DrawSilhouette(pass, o, Moved(box, sx * dx, sy * dy), c);
        } else if (look.kind == Kind::SoftShadow && !look.inset && Enabled<engine::Image>(o)) {
            // A blur as a few widening layers, each adding a share of the colour.
            constexpr int kLayers = 4;
            const float reach = std::max(0.0f, look.size * pass.space.scale * 0.5f);
            const float spread = look.spread * pass.space.scale;
            // From widest to narrowest. With size 16, spread 0 and scale 1 the layers grow by 8,
            // 6, 4 and 2 pixels, each with a quarter of the alpha, so the shadow is strongest
            // where they overlap and thins outwards.
            for (int k = kLayers; k >= 1; --k) {
                const float grow = spread + reach * static_cast<float>(k) / kLayers;
                pass.painter.FillRect(Moved(box, dx, dy, grow), Faded(c, 1.0f / kLayers));
            }
        }
    });
}

// A convex polygon of a few points, on the stack.
struct SmallPolygon {
    // Cutting a convex polygon with one straight edge adds at most one point, so four points and
    // four cuts give eight. Points past the limit are dropped by Add.
    static constexpr size_t kMost = 12;  // a quad cut by four edges keeps at most eight
    SDL_FPoint points[kMost];
    size_t count = 0;
    void Add(SDL_FPoint p) {
        if (count < kMost) points[count++] = p;
    }
};

// A convex polygon cut to a rectangle, edge by edge.
SmallPolygon ClipToBox(SmallPolygon poly, const SDL_FRect& b) {
    // Walks the edges from a to c, wrapping round at the end: a point inside is kept, and an edge
    // that changes sides adds its crossing. The result replaces poly, so each cut works on what
    // the one before left, and an empty polygon stays empty.
    const auto clip = [&poly](auto inside, auto cross) {
        SmallPolygon out;
        for (size_t i = 0; i < poly.count; ++i) {
            const SDL_FPoint a = poly.points[i], c = poly.points[(i + 1) % poly.count];
            const bool ia = inside(a), ic = inside(c);
            if (ia) out.Add(a);
            if (ia != ic) out.Add(cross(a, c));
        }
        poly = out;
    };
    const auto at = [](SDL_FPoint a, SDL_FPoint c, float t) {
        return SDL_FPoint{a.x + (c.x - a.x) * t, a.y + (c.y - a.y) * t};
    };
    const float x1 = b.x + b.w, y1 = b.y + b.h;
    // The crossing is computed only when one end is inside and the other outside, so c.x - a.x
    // cannot be zero. From x -10 to 30 with the left edge at 0, t is 10 / 40 = 0.25. The other
    // three cuts work the same way.
    clip([&](SDL_FPoint p) { return p.x >= b.x; },
         [&](SDL_FPoint a, SDL_FPoint c) { return at(a, c, (b.x - a.x) / (c.x - a.x)); });
    clip([&](SDL_FPoint p) { return p.x <= x1; },
         [&](SDL_FPoint a, SDL_FPoint c) { return at(a, c, (x1 - a.x) / (c.x - a.x)); });
    clip([&](SDL_FPoint p) { return p.y >= b.y; },
         [&](SDL_FPoint a, SDL_FPoint c) { return at(a, c, (b.y - a.y) / (c.y - a.y)); });
    clip([&](SDL_FPoint p) { return p.y <= y1; },
         [&](SDL_FPoint a, SDL_FPoint c) { return at(a, c, (y1 - a.y) / (c.y - a.y)); });
    return poly;
}

// A band of light across the graphic, added to it: bright along its middle, gone at its edges,
// and held to the picture's own shape where it has one (a text's letters, an icon's outline).
// The band runs at `rotation` degrees (counter-clockwise from the right) and sweeps across the
// box as `position` goes from 0 to 1.
void DrawShine(Painter& painter, SDL_Texture* tex, const SDL_FRect& box,
               const engine::GraphicEffectLook& look, float alpha) {
    const float strength = std::clamp(look.brightness * alpha, 0.0f, 1.0f);
    // Negated tests turn away NaN as well as zero, and the positive box size is needed for the
    // divisions into texture coordinates below.
    if (!(look.width > 0) || !(strength > 0) || !(box.w > 0) || !(box.h > 0)) return;
    const float turn = (std::isfinite(look.rotation) ? look.rotation : 0) * engine::kDeg2Rad;
    const SDL_FPoint along{std::cos(turn), -std::sin(turn)};  // screen y points down
    // A quarter turn from along, so it is the direction in which the band sweeps and fades.
    const SDL_FPoint across{-along.y, along.x};
    // The box's full length measured along the sweep: at rotation 0 its height, at 90 degrees its
    // width.
    const float extent = std::fabs(box.w * across.x) + std::fabs(box.h * across.y);
    const float half = std::max(0.5f, look.width * extent * 0.5f);
    // The sweep is longer than the box by one band width. With extent 100 and half 10 it runs from
    // -60 to 60 about the centre, so at positions 0 and 1 the band lies just outside and the shine
    // enters and leaves without a jump.
    const float travel = (std::clamp(look.position, 0.0f, 1.0f) - 0.5f) * (extent + 2 * half);
    const SDL_FPoint mid{box.x + box.w / 2 + across.x * travel,
                         box.y + box.h / 2 + across.y * travel};
    // Longer than the box's diagonal, so the band's ends are always cut by the box and never show
    // inside it.
    const float reach = box.w + box.h;
    // Room for two halves, each a fan of at most kMost - 2 triangles of three vertices: 2 * 10 * 3
    // = 60.
    SDL_Vertex tris[2 * (SmallPolygon::kMost - 2) * 3];
    size_t count = 0;
    // The band is drawn as two halves meeting at its middle. Colours blend evenly between
    // vertices, so the bright line needs vertices of its own there.
    for (float side : {-1.0f, 1.0f}) {
        const auto point = [&](float l, float a) {
            return SDL_FPoint{mid.x + along.x * l + across.x * a * side,
                              mid.y + along.y * l + across.y * a * side};
        };
        SmallPolygon band;
        for (SDL_FPoint q :
             {point(-reach, 0), point(reach, 0), point(reach, half), point(-reach, half)})
            band.Add(q);
        const SmallPolygon cut = ClipToBox(band, box);
        if (cut.count < 3) continue;
        SDL_Vertex v[SmallPolygon::kMost];
        for (size_t i = 0; i < cut.count; ++i) {
            const SDL_FPoint q = cut.points[i];
            // Measured again from each point, since clipping has made new corners partway across
            // the band. With half 10 and strength 1, a point 5 off the middle gets 128 of 255.
            const float off = std::fabs((q.x - mid.x) * across.x + (q.y - mid.y) * across.y);
            const auto k = static_cast<Uint8>(
                std::lround(255 * strength * std::clamp(1 - off / half, 0.0f, 1.0f)));
            v[i] = {q, {k, k, k, 255}, {(q.x - box.x) / box.w, (q.y - box.y) / box.h}};
        }
        // The cut piece is convex, so a fan from its first point covers it exactly.
        for (size_t i = 1; i + 1 < cut.count; ++i)
            for (const SDL_Vertex& q : {v[0], v[i], v[i + 1]}) tris[count++] = q;
    }
    if (count == 0) return;
    SDL_Renderer* sdl = painter.sdl();
    if (tex) {
        // The blend mode stays with the texture after the draw, so it is put back to normal
        // blending, or later draws of the same picture would add light too. Without a texture the
        // renderer's own mode governs, and it gets the same treatment.
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
        painter.Triangles(std::span<const SDL_Vertex>(tris, count), tex);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_ADD);
        painter.Triangles(std::span<const SDL_Vertex>(tris, count));
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    }
}

// The gradient and the shine an element carries, if any (the first enabled one of each).
struct Overlays {
    // Each look is meaningful only while its flag is set.
    bool hasGradient = false, hasShine = false;
    engine::GraphicEffectLook gradient, shine;
};

Overlays OverlaysOf(GameObject& o) {
    Overlays out;
    using Kind = engine::GraphicEffectLook::Kind;
    o.ForEachComponent<engine::GraphicEffect>([&out](engine::GraphicEffect& e) {
        if (!e.enabled()) return;
        const engine::GraphicEffectLook look = e.Look();
        if (look.kind == Kind::Gradient && !out.hasGradient) {
            out.gradient = look;
            out.hasGradient = true;
        } else if (look.kind == Kind::Shine && !out.hasShine) {
            out.shine = look;
            out.hasShine = true;
        }
    });
    return out;
}

void DrawElement(Pass& pass, GameObject& o, const SDL_FRect& box, float alpha) {
    // An element without area draws nothing, but DrawNode still visits its children, which may
    // have sizes of their own.
    if (!(box.w > 0) || !(box.h > 0)) return;
    engine::Selectable* sel = Enabled<engine::Selectable>(o);
    DrawEffectsUnder(pass, o, box, alpha);
    const Overlays fx = OverlaysOf(o);
    // Points into fx, which lives until the end of this function, so the draws below can use it.
    const Color* gradient = fx.hasGradient ? fx.gradient.corners : nullptr;
    bool graphic = false;
    if (auto* img = Enabled<engine::Image>(o)) {
        DrawImage(pass, *img, sel, box, alpha, TurnOf(o), gradient);
        if (fx.hasShine) {
            // Chosen by state again, so the light follows the shape actually drawn when a pressed
            // or hovered picture has been swapped in.
            auto sprite = StateSprite(sel, img->sprite);
            SDL_Texture* tex = sprite ? pass.painter.SpriteTexture(*sprite) : nullptr;
            DrawShine(pass.painter, tex, tex && img->preserveAspect ? FitAspect(box, *sprite) : box,
                      fx.shine, alpha * img->color.a);
        }
        graphic = true;
    } else if (auto* raw = Enabled<engine::RawImage>(o)) {
        DrawRawImage(pass, *raw, box, alpha);
        graphic = true;
    }
    // Without a picture behind it the slider gets a plain track; the bar and knob come later, from
    // DrawSliderValue, over the children.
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
    if (auto* text = Enabled<engine::Text>(o)) {
        DrawText(pass, *text, box, alpha, nullptr, gradient);
        SDL_Texture* tex = nullptr;
        SDL_FRect dst{};
        const TextStyle style = StyleOf(pass, *text);
        // On an element with both a picture and text the shine has already gone to the picture, so
        // it is not drawn twice.
        if (fx.hasShine && !graphic && style.size >= 2 &&
            pass.painter.TextPlacement(text->text, style, box, tex, dst))
            DrawShine(pass.painter, tex, dst, fx.shine, alpha * text->color.a);
    }
}

void DrawNode(Pass& pass, GameObject& o, const Rect& parentLayout, float alpha) {
    // Skipping an object skips its whole subtree, so anything below a slider's fill or handle goes
    // with it.
    if (!o.activeInHierarchy() || DrawnByControl(pass, &o)) return;
    // Alpha is multiplied on the way down, so groups at 0.5 inside 0.5 give 0.25, and a subtree
    // that reaches zero is not walked at all.
    alpha *= GroupAlpha(o);
    if (alpha <= 0) return;
    // An object without a RectTransform passes its parent's rectangle on to its children. The root
    // of a world canvas also keeps the rectangle it was given, which DrawWorldCanvases has already
    // placed about the pivot.
    Rect layout = parentLayout;
    auto* rtf = o.GetComponent<engine::RectTransform>();
    if (rtf && !o.GetComponent<engine::Canvas>())
        layout = pass.space.screen ? rtf->ScreenRect() : LayoutIn(*rtf, parentLayout);
    else if (rtf && pass.space.screen)
        layout = rtf->ScreenRect();
    SDL_FRect box = ToPixels(pass.space, layout);
    auto* slider = Enabled<engine::Slider>(o);
    // Must come before the children are walked, because that is where the fill and handle would
    // otherwise be drawn as ordinary images.
    if (slider) {
        if (GameObject* f = slider->fillRect.get()) pass.lists.drawnByControl.push_back(f);
        if (GameObject* h = slider->handleRect.get()) pass.lists.drawnByControl.push_back(h);
    }
    if (rtf) DrawElement(pass, o, box, alpha);
    for (engine::Transform* ch : o.transform().children())
        DrawNode(pass, ch->gameObject(), layout, alpha);
    if (slider && rtf && box.w > 0 && box.h > 0) DrawSliderValue(pass, *slider, box, alpha);
}

// Stops short of the canvas itself: DrawNode multiplies in that object's own group, which would
// count twice if it were included here.
float AlphaAbove(GameObject& o) {
    engine::Transform* p = o.transform().parent();
    return p ? engine::CanvasGroup::EffectiveAlpha(p->gameObject()) : 1.0f;
}

// A gamepad's focus: a bright frame round the control, kept inside the screen.
void DrawPadFocus(engine::Runtime& rt, Painter& painter) {
    engine::Selectable* s = rt.State<PadFocus>().control.get();
    if (!s || !s->isActiveAndEnabled()) return;
    // The rectangle is in engine coordinates with y up, so top and bottom below are flipped. The
    // frame lies 2 pixels clear of the control and is 4 thick; a control at x 3 would start it at
    // -3, and it is moved to 0.
    const Rect r = ControlRect(*s);
    const float w = static_cast<float>(rt.screen().width);
    const float h = static_cast<float>(rt.screen().height);
    constexpr float kRing = 4, kGap = 2;
    const float x0 = std::max(0.0f, r.x - kGap - kRing);
    const float x1 = std::min(w, r.x + r.width + kGap + kRing);
    const float top = std::max(0.0f, h - (r.y + r.height) - kGap - kRing);
    const float bottom = std::min(h, h - r.y + kGap + kRing);
    // A control wholly off the screen leaves no room between the clamped edges, so no frame is
    // drawn.
    if (!(x1 > x0) || !(bottom > top)) return;
    constexpr Color kFocus{1.0f, 0.85f, 0.2f, 1};
    painter.FillRect({x0, top, x1 - x0, kRing}, kFocus);
    painter.FillRect({x0, bottom - kRing, x1 - x0, kRing}, kFocus);
    painter.FillRect({x0, top, kRing, bottom - top}, kFocus);
    painter.FillRect({x1 - kRing, top, kRing, bottom - top}, kFocus);
}

}  // namespace

void DrawScreenUi(engine::Runtime& rt, Painter& painter) {
    // One pass serves the screen canvases together, so a fill or handle noted in one canvas is
    // skipped in those after it too.
    Pass pass{rt, painter, {}, ListsFor(rt)};
    pass.space.screenHeight = static_cast<float>(rt.screen().height);
    Rect screen{0, 0, static_cast<float>(rt.screen().width), pass.space.screenHeight};
    for (engine::Canvas* c : ScreenCanvases(rt))
        DrawNode(pass, c->gameObject(), screen, AlphaAbove(c->gameObject()));
    // Last, so the frame lies over the canvases.
    DrawPadFocus(rt, painter);
}

void DrawWorldCanvases(engine::Runtime& rt, Painter& painter, const WorldView& view) {
    for (engine::Canvas* c : WorldCanvases(rt)) {
        GameObject& root = c->gameObject();
        auto* rtf = root.GetComponent<engine::RectTransform>();
        // A canvas without a RectTransform counts as 100 by 100 units about its centre.
        engine::Vec2 size = rtf ? rtf->sizeDelta : engine::Vec2{100, 100};
        engine::Vec2 pivot = rtf ? rtf->pivot : engine::Vec2{0.5f, 0.5f};
        // Pixels per layout unit: an object scaled to 0.01 seen at 100 pixels per metre gives 1.
        // The sign is dropped, so a mirrored object does not give negative sizes.
        float scale = std::fabs(root.transform().lossyScale().x) * view.pixelsPerMetre;
        // Passes over canvases less than 2 pixels in their longer direction, and a scale that is
        // NaN.
        if (!(scale * std::max(size.x, size.y) >= 2)) continue;
        SDL_FPoint at = view.Project(root.transform().position());
        Pass pass{rt, painter, {}, ListsFor(rt)};
        pass.space.screen = false;
        pass.space.scale = scale;
        pass.space.screenHeight = view.height;
        // The projected point has y down, so it is turned to count from the bottom and ToPixels
        // turns it back: 200 of 600 is stored as 400.
        pass.space.origin = {at.x, view.height - at.y};
        // Puts the pivot at the layout's zero point, which the origin then moves onto the object.
        // A width of 100 with pivot 0.5 starts at -50.
        Rect local{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
        DrawNode(pass, root, local, AlphaAbove(root));
    }
}

// These rectangles are used as pixels from the top-left corner just as they come, with no flip as
// canvases need. Buttons get a face and one centred line; other controls are drawn as text from
// the upper left.
void DrawImmediateGui(engine::Runtime& rt, Painter& painter) {
    for (const auto& ctl : rt.gui().lastPass()) {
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
