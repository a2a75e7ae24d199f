/*
 * Paints top-down pictures of vehicles, scenery and interface symbols out of simple shapes, once
 * for each key, and keeps them as SDL textures. A maker such as Truck limits its model, writes the
 * key, asks Known, and on a miss hands Bake a function that draws in metres. Bake points the
 * renderer at a new texture, runs that function and puts the old target back. UiSprite goes by
 * name instead and draws mostly in pixels; its truck previews are baked from a picture that Truck
 * made first. Failed bakes are remembered as null, so callers must expect a picture without a
 * texture.
 */
#include "frontend/art/ArtBook.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "frontend/Painter.h"
#include "frontend/art/ItemArt.h"

namespace frontend {

using engine::Color;

namespace {

// Picture sizes are cut to whole pixels: a truck of 3.2 by 7 m becomes 51 by 112.
constexpr float kPx = 16;  // texture pixels per metre of the world pictures

// Drawing in metres on a picture: x across from the left edge, y back from the front.
struct Pen {
    Painter& p;
    // Pixels per unit: kPx for pictures measured in metres, 1 for interface pictures, whose
    // numbers are then plain pixels.
    float s;
    void Box(float x, float y, float w, float h, Color c) const {
        p.FillRect({x * s, y * s, w * s, h * s}, c);
    }
    void Frame(float x, float y, float w, float h, Color c) const {
        p.OutlineRect({x * s, y * s, w * s, h * s}, c);
    }
    void Disc(float cx, float cy, float r, Color c, int segments = 24) const {
        // The centre comes first so the polygon fills as a fan, and the loop runs one step past
        // the last segment to repeat the first rim point and close it.
        std::vector<SDL_FPoint> pts{{cx * s, cy * s}};
        for (int i = 0; i <= segments; ++i) {
            const float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(segments);
            pts.push_back({(cx + r * std::cos(a)) * s, (cy + r * std::sin(a)) * s});
        }
        p.FillPolygon(pts, c);
    }
};

// A band between two radii from angle a0 to a1 (radians, clockwise on screen from the right).
void Arc(Painter& p, float cx, float cy, float inner, float outer, float a0, float a1, Color col) {
    // 64 pieces for a full turn and at least 4 for a short band: the 216 degrees of the dial's
    // white scale take 38. The measures are pixels, as no Pen scales them.
    const int seg = std::max(4, static_cast<int>((a1 - a0) / (2 * engine::kPi) * 64));
    std::vector<SDL_Vertex> v;
    v.reserve(static_cast<size_t>(seg) * 6);
    const SDL_Color sc = ToSdl(col);
    for (int i = 0; i < seg; ++i) {
        const float b0 = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(seg);
        const float b1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / static_cast<float>(seg);
        const SDL_FPoint p0{cx + outer * std::cos(b0), cy + outer * std::sin(b0)};
        const SDL_FPoint p1{cx + outer * std::cos(b1), cy + outer * std::sin(b1)};
        const SDL_FPoint q0{cx + inner * std::cos(b0), cy + inner * std::sin(b0)};
        const SDL_FPoint q1{cx + inner * std::cos(b1), cy + inner * std::sin(b1)};
        // Two triangles for each piece, sharing the diagonal from q0 to p1.
        for (SDL_FPoint pt : {p0, p1, q0, q1, q0, p1}) v.push_back({pt, sc, {0, 0}});
    }
    p.Triangles(v);
}

// Across a round body (a tank, a tree's crown) the light falls from the upper left.
void RoundShading(const Pen& pen, float x, float y, float w, float h, Color base) {
    constexpr int kStrips = 10;
    for (int i = 0; i < kStrips; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / kStrips;
        // Brightness peaks a little left of the middle and ends darker on the right: about 0.70 in
        // the first strip, 1.10 in the fifth and 0.56 in the last.
        const float k = 0.62f + 0.55f * std::sin(t * engine::kPi) - 0.15f * t;
        // Strips are 0.02 wider than their share, so rounding to pixels leaves no gaps between
        // them.
        pen.Box(x + w * static_cast<float>(i) / kStrips, y, w / kStrips + 0.02f, h, Shade(base, k));
    }
}

// The boxes are laid from the bottom up, so their order matters: the roof would vanish under the
// cab sides if it came first. `wide` lengthens the fairing backwards, to 2.2 m from the front
// instead of 2.0, and leaves its width alone. The mirrors reach 0.34 m past each side, so x needs
// that much room in the picture.
void Cab(const Pen& pen, float x, float w, Color paint, bool wide) {
    const Color glass{0.16f, 0.22f, 0.3f, 1}, dark{0.12f, 0.12f, 0.13f, 1};
    pen.Box(x + 0.05f, 0, w - 0.1f, 0.28f, dark);                   // bumper
    pen.Box(x, 0.22f, w, 2.3f, Shade(paint, 0.85f));                // cab sides
    pen.Box(x + 0.12f, 0.3f, w - 0.24f, 0.55f, glass);              // windscreen
    pen.Box(x + 0.2f, 0.34f, w - 0.4f, 0.08f, Shade(glass, 1.8f));  // glare on the glass
    pen.Box(x + 0.1f, 0.95f, w - 0.2f, 1.5f, paint);                // roof
    pen.Box(x + 0.3f, 1.1f, w - 0.6f, wide ? 1.1f : 0.9f, Shade(paint, 1.18f));  // roof fairing
    pen.Box(x + 0.15f, 0.05f, 0.42f, 0.16f, {1, 0.97f, 0.82f, 1});               // headlamps
    pen.Box(x + w - 0.57f, 0.05f, 0.42f, 0.16f, {1, 0.97f, 0.82f, 1});
    pen.Box(x + 0.05f, 0.24f, 0.18f, 0.1f, {1, 0.6f, 0.1f, 1});  // indicators
    pen.Box(x + w - 0.23f, 0.24f, 0.18f, 0.1f, {1, 0.6f, 0.1f, 1});
    // Mirrors on arms beyond the cab.
    pen.Box(x - 0.3f, 0.55f, 0.32f, 0.08f, dark);
    pen.Box(x - 0.34f, 0.42f, 0.14f, 0.36f, dark);
    pen.Box(x + w - 0.02f, 0.55f, 0.32f, 0.08f, dark);
    pen.Box(x + w + 0.2f, 0.42f, 0.14f, 0.36f, dark);
}

}  // namespace

// SDL frees a renderer's textures along with the renderer, so the book has to go before it does.
// Null entries are failed bakes.
ArtBook::~ArtBook() {
    for (auto& [k, t] : textures_)
        if (t) SDL_DestroyTexture(t);
}

void ArtBook::MakeKey(const char* what, int model, Color c) {
    char buf[96];
    // A red truck of model 1 gives "truck/1/0.820,0.160,0.140". Paints that agree to three
    // decimals share a picture, and alpha plays no part. The key is left in key_, where Known and
    // the following Bake read it.
    std::snprintf(buf, sizeof buf, "%s/%d/%.3f,%.3f,%.3f", what, model, c.r, c.g, c.b);
    key_.assign(buf);
}

// Looks up whatever key was written last, so it must follow MakeKey. True with a null texture
// means an earlier bake failed; the makers pass that on instead of trying again at each frame.
bool ArtBook::Known(SDL_Texture*& texture) const {
    auto it = textures_.find(key_);
    if (it == textures_.end()) return false;
    texture = it->second;
    return true;
}

SDL_Texture* ArtBook::Bake(std::string key, int w, int h, const Drawing& draw, float pxPerMetre) {
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    SDL_Renderer* r = painter_.sdl();
    // Target access is what lets the renderer draw into the texture. The size is held to at least
    // 1 because SDL refuses an empty one.
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                                       std::max(1, w), std::max(1, h));
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // A picture may be asked for while another target is in use, so that target is kept and
        // restored after the drawing.
        SDL_Texture* before = SDL_GetRenderTarget(r);
        if (SDL_SetRenderTarget(r, t) == 0) {
            // A new target texture holds undefined pixels. It is cleared to fully transparent,
            // after the switch of target, or the clear would wipe what was being drawn before.
            SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
            SDL_RenderClear(r);
            // Lets half-transparent shapes blend over what the picture already holds.
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            // Drawing into a picture is not drawing on the screen.
            const SDL_FRect onScreen = painter_.drawnBounds();
            draw(painter_, pxPerMetre);
            painter_.ResetDrawnBounds(onScreen);
            SDL_SetRenderTarget(r, before);
            ++baked_;
        } else {
            SDL_DestroyTexture(t);
            t = nullptr;
        }
    }
    if (!t) engine::LogWarning("Cannot bake the picture " + key + ": " + SDL_GetError());
    // A failure is stored too, so the warning appears once for each key and not at every request.
    textures_.emplace(key, t);
    return t;
}

ArtPicture ArtBook::Truck(int model, Color paint, bool chromeWheels) {
    // Limits the model before the key is made, so all numbers above 2 share the picture of model
    // 2.
    model = std::clamp(model, 0, 2);
    // Mirrors stand out 0.35 m either side of the 2.5 m body.
    constexpr float kW = 3.2f, kL = 7.0f, kBody = 2.5f, kX = (kW - kBody) / 2;
    // The wheel finish goes into the name part of the key; without it chrome and painted wheels
    // would share whichever was baked first.
    MakeKey(chromeWheels ? "truck-chrome" : "truck", model, paint);
    if (SDL_Texture* t = nullptr; Known(t)) return {t, kW, kL};
    auto draw = [model, paint, chromeWheels](Painter& p, float s) {
        const Pen pen{p, s};
        const Color chassis{0.2f, 0.2f, 0.22f, 1}, steel{0.62f, 0.64f, 0.68f, 1};
        // The tyres show a hand's width beyond the body, and their rims with them: painted
        // steel, or polished chrome with a glint.
        const Color tyre{0.08f, 0.08f, 0.09f, 1};
        const Color rim =
            chromeWheels ? Color{0.93f, 0.95f, 0.98f, 1} : Color{0.36f, 0.37f, 0.4f, 1};
        for (float y : {1.0f, 4.5f, 5.8f}) {
            for (float side : {kX - 0.28f, kX + kBody - 0.22f}) {
                // Tyres go first so the cab and body cover their inner part: the left one spans
                // 0.07 to 0.57 m and the body starts at 0.35, which leaves 0.28 m in sight.
                pen.Box(side, y - 0.5f, 0.5f, 1.0f, tyre);
                // The rim sits on the outer edge of its tyre: from 0.07 m on the left, and from
                // 2.63 + 0.38 = 3.01 m on the right, where the tyre ends at 3.13.
                const float outer = side < kX ? side : side + 0.38f;
                pen.Box(outer, y - 0.3f, 0.12f, 0.6f, rim);
                if (chromeWheels) pen.Box(outer, y - 0.22f, 0.12f, 0.14f, Color::White());
            }
        }
        pen.Box(kX + 0.35f, 2.4f, kBody - 0.7f, kL - 2.5f, chassis);  // frame rails
        pen.Box(kX + 0.15f, 2.6f, 0.35f, 0.9f, steel);                // fuel tank and steps
        pen.Box(kX + kBody - 0.5f, 2.6f, 0.35f, 0.9f, Shade(steel, 0.8f));
        pen.Box(kX + 0.25f, 2.45f, 0.22f, 0.22f, {0.35f, 0.35f, 0.37f, 1});  // exhaust stack
        if (model == 0) {
            // Hauler: a tractor unit, the fifth wheel bare behind the cab.
            Cab(pen, kX, kBody, paint, true);
            pen.Disc(kX + kBody / 2, 5.1f, 0.75f, {0.3f, 0.3f, 0.32f, 1});
            pen.Box(kX + kBody / 2 - 0.12f, 4.4f, 0.24f, 0.9f, {0.15f, 0.15f, 0.15f, 1});
            pen.Box(kX + 0.1f, 6.7f, kBody - 0.2f, 0.25f, Shade(paint, 0.7f));  // rear bar
        } else if (model == 1) {
            // Tanker King: a rigid truck with its own tank.
            Cab(pen, kX, kBody, paint, false);
            RoundShading(pen, kX + 0.1f, 2.7f, kBody - 0.2f, 4.1f, {0.78f, 0.8f, 0.84f, 1});
            pen.Box(kX + kBody / 2 - 0.08f, 2.8f, 0.16f, 3.9f, Shade(paint, 0.9f));  // walkway
            for (float y : {3.4f, 5.4f}) pen.Disc(kX + kBody / 2, y, 0.3f, {0.4f, 0.42f, 0.45f, 1});
        } else {
            // Heavy Tipper: a ribbed steel body that tips.
            Cab(pen, kX, kBody, paint, false);
            pen.Box(kX, 2.75f, kBody, 4.2f, Shade(paint, 0.72f));
            pen.Box(kX + 0.18f, 2.9f, kBody - 0.36f, 3.9f, {0.42f, 0.34f, 0.26f, 1});  // gravel
            // Seven ribs from 3.0 to 6.6 m, drawn over the gravel so they cross the whole body.
            for (int i = 0; i < 7; ++i)
                pen.Box(kX, 3.0f + 0.6f * static_cast<float>(i), kBody, 0.1f, Shade(paint, 0.55f));
            pen.Box(kX, 2.75f, kBody, 0.2f, Shade(paint, 1.1f));  // headboard
        }
        // Drawn last so no body covers them. They end at 6.96 m, just inside the picture.
        pen.Box(kX + 0.05f, kL - 0.2f, 0.4f, 0.16f, {0.55f, 0.05f, 0.05f, 1});  // tail lamps
        pen.Box(kX + kBody - 0.45f, kL - 0.2f, 0.4f, 0.16f, {0.55f, 0.05f, 0.05f, 1});
    };
    SDL_Texture* t = Bake(key_, static_cast<int>(kW * kPx), static_cast<int>(kL * kPx), draw, kPx);
    return {t, kW, kL};
}

ArtPicture ArtBook::Trailer(int kind, Color paint) {
    // Out-of-range kinds fall to the nearest one, so the last branch below stands for kind 2
    // alone.
    kind = std::clamp(kind, 0, 2);
    constexpr float kW = 2.6f, kL = 12.0f;
    MakeKey("trailer", kind, paint);
    if (SDL_Texture* t = nullptr; Known(t)) return {t, kW, kL};
    auto draw = [kind, paint](Painter& p, float s) {
        const Pen pen{p, s};
        const Color dark{0.14f, 0.14f, 0.15f, 1};
        if (kind == 0) {
            pen.Box(0, 0, kW, kL, Shade(paint, 0.8f));
            pen.Box(0.1f, 0.1f, kW - 0.2f, kL - 0.2f, paint);
            // Eleven seams a metre apart, from 1 to 11 m; those at 0 and 12 would fall on the
            // trailer's own edges.
            for (int i = 1; i < 12; ++i)
                pen.Box(0.1f, static_cast<float>(i) * 1.0f, kW - 0.2f, 0.06f, Shade(paint, 0.78f));
            pen.Box(0.3f, 0.4f, kW - 0.6f, 0.25f, Shade(paint, 1.25f));  // roof light strip
        } else if (kind == 1) {
            // The frame goes under the tank and shows at both ends, where the tank stops 0.3 m
            // short.
            pen.Box(0.3f, 0, kW - 0.6f, kL, dark);
            RoundShading(pen, 0.05f, 0.3f, kW - 0.1f, kL - 0.6f, paint);
            pen.Box(kW / 2 - 0.15f, 0.6f, 0.3f, kL - 1.2f, {0.35f, 0.36f, 0.38f, 1});  // walkway
            for (float y : {2.0f, 6.0f, 10.0f}) pen.Disc(kW / 2, y, 0.38f, {0.3f, 0.31f, 0.33f, 1});
            for (float y : {0.3f, kL - 0.4f})
                pen.Box(0.05f, y, kW - 0.1f, 0.1f, Shade(paint, 0.6f));
        } else {
            // Flatbed: planks, wheels showing, and a load strapped down.
            for (float y : {8.6f, 9.8f, 11.0f}) {
                // The wheels come before the planks, which start 0.1 m in, so a strip that wide
                // shows on each side. The part beyond the picture's edge is cut off.
                pen.Box(-0.05f, y, 0.35f, 0.9f, dark);
                pen.Box(kW - 0.3f, y, 0.35f, 0.9f, dark);
            }
            pen.Box(0.1f, 0, kW - 0.2f, kL, {0.45f, 0.32f, 0.2f, 1});
            for (int i = 0; i < 6; ++i)
                pen.Box(0.1f + 0.4f * static_cast<float>(i), 0, 0.04f, kL,
                        {0.32f, 0.22f, 0.13f, 1});
            pen.Box(0.1f, 0, kW - 0.2f, 0.25f, Shade(paint, 0.7f));  // headboard
            const Color crate{0.72f, 0.55f, 0.3f, 1};
            for (int i = 0; i < 3; ++i) {
                // Crates start at 0.8, 4.2 and 7.6 m and are 2.9 m long, which leaves half a metre
                // of planks between them.
                const float y = 0.8f + 3.4f * static_cast<float>(i);
                pen.Box(0.25f, y, kW - 0.5f, 2.9f, crate);
                pen.Frame(0.25f, y, kW - 0.5f, 2.9f, Shade(crate, 0.6f));
                pen.Box(0.25f, y + 1.4f, kW - 0.5f, 0.08f, Shade(crate, 0.6f));
                pen.Box(0.05f, y + 0.7f, kW - 0.1f, 0.1f, {0.9f, 0.55f, 0.1f, 1});  // strap
            }
        }
        pen.Box(0.05f, kL - 0.18f, 0.4f, 0.15f, {0.55f, 0.05f, 0.05f, 1});
        pen.Box(kW - 0.45f, kL - 0.18f, 0.4f, 0.15f, {0.55f, 0.05f, 0.05f, 1});
    };
    SDL_Texture* t = Bake(key_, static_cast<int>(kW * kPx), static_cast<int>(kL * kPx), draw, kPx);
    return {t, kW, kL};
}

ArtPicture ArtBook::Tree(int model) {
    // Wraps instead of clamping, so any number spreads over the four trees. The added 4 handles
    // negative numbers, whose remainder is negative in C++: -1 becomes 3.
    model = ((model % 4) + 4) % 4;
    constexpr float kD = 4.0f;
    // A tree has no paint, so the colour part of its key is the same for all models.
    MakeKey("tree", model, {});
    if (SDL_Texture* t = nullptr; Known(t)) return {t, kD, kD};
    auto draw = [model](Painter& p, float s) {
        const Pen pen{p, s};
        const Color greens[] = {{0.2f, 0.42f, 0.18f, 1},
                                {0.16f, 0.36f, 0.2f, 1},
                                {0.28f, 0.46f, 0.16f, 1},
                                {0.22f, 0.38f, 0.26f, 1}};
        const Color g = greens[model];
        // A darker disc under the clumps gives the crown its shaded edge; a radius of 1.95 m just
        // fits the 4 m picture.
        pen.Disc(2, 2, 1.95f, Shade(g, 0.7f), 28);
        // Clumps of leaves, lit from the upper left.
        const float clumps[][3] = {{1.4f, 1.5f, 1.1f},
                                   {2.6f, 1.6f, 1.0f},
                                   {2.0f, 2.6f, 1.1f},
                                   {1.3f, 2.5f, 0.8f},
                                   {2.7f, 2.6f, 0.8f}};
        for (int i = 0; i < 5; ++i) {
            // This model stops after three clumps, so more of the dark crown shows through.
            if (model == 3 && i > 2) break;
            pen.Disc(clumps[i][0], clumps[i][1], clumps[i][2], g, 18);
            // The highlight stays within its clump: for the smallest, a shift of 0.35 m plus a
            // radius of 0.44 m is still under 0.8 m.
            pen.Disc(clumps[i][0] - 0.25f, clumps[i][1] - 0.25f, clumps[i][2] * 0.55f,
                     Shade(g, 1.3f), 14);
        }
    };
    SDL_Texture* t = Bake(key_, static_cast<int>(kD * kPx), static_cast<int>(kD * kPx), draw, kPx);
    return {t, kD, kD};
}

ArtPicture ArtBook::Car(Color paint) {
    constexpr float kW = 1.9f, kL = 4.4f;
    MakeKey("car", 0, paint);
    if (SDL_Texture* t = nullptr; Known(t)) return {t, kW, kL};
    auto draw = [paint](Painter& p, float s) {
        const Pen pen{p, s};
        const Color glass{0.14f, 0.18f, 0.24f, 1};
        // The darker box is 0.1 m larger on each side than the one over it, which leaves a shaded
        // rim. The front is at y = 0, so the pale lamps are at the top of the picture and the red
        // ones at the bottom.
        pen.Box(0.05f, 0.1f, kW - 0.1f, kL - 0.2f, Shade(paint, 0.8f));
        pen.Box(0.15f, 0.2f, kW - 0.3f, kL - 0.4f, paint);
        pen.Box(0.2f, 1.2f, kW - 0.4f, 0.6f, glass);                 // windscreen
        pen.Box(0.25f, 1.8f, kW - 0.5f, 1.3f, Shade(paint, 1.15f));  // roof
        pen.Box(0.25f, 3.1f, kW - 0.5f, 0.45f, glass);               // rear window
        pen.Box(0.15f, 0.12f, 0.35f, 0.14f, {1, 0.96f, 0.8f, 1});
        pen.Box(kW - 0.5f, 0.12f, 0.35f, 0.14f, {1, 0.96f, 0.8f, 1});
        pen.Box(0.15f, kL - 0.26f, 0.35f, 0.12f, {0.6f, 0.06f, 0.06f, 1});
        pen.Box(kW - 0.5f, kL - 0.26f, 0.35f, 0.12f, {0.6f, 0.06f, 0.06f, 1});
    };
    SDL_Texture* t = Bake(key_, static_cast<int>(kW * kPx), static_cast<int>(kL * kPx), draw, kPx);
    return {t, kW, kL};
}

ArtPicture ArtBook::Prop(int model) {
    model = std::clamp(model, 0, 3);
    // The container alone has an oblong footprint. The size is returned with the texture, so it is
    // worked out before the lookup and holds for a cached picture too.
    const float w = model == 1 ? 2.5f : 2.4f, l = model == 1 ? 6.1f : 2.4f;
    MakeKey("prop", model, {});
    if (SDL_Texture* t = nullptr; Known(t)) return {t, w, l};
    auto draw = [model, w, l](Painter& p, float s) {
        const Pen pen{p, s};
        if (model == 0) {  // crates on a pallet
            pen.Box(0, 0, w, l, {0.5f, 0.38f, 0.24f, 1});
            for (float x : {0.1f, 1.25f})
                for (float y : {0.1f, 1.25f}) {
                    // Four crates of 1.05 m from 0.1 and 1.25 m leave a gap of 0.1 m between them
                    // and the same margin around.
                    pen.Box(x, y, 1.05f, 1.05f, {0.74f, 0.57f, 0.33f, 1});
                    pen.Frame(x, y, 1.05f, 1.05f, {0.45f, 0.33f, 0.2f, 1});
                }
        } else if (model == 1) {  // a shipping container, tinted by its paint
            // Greys of different brightness, because a tint multiplies them: the ribs and frame
            // stay darker than the panels in any paint.
            pen.Box(0, 0, w, l, {0.75f, 0.75f, 0.75f, 1});
            for (int i = 0; i < 20; ++i)
                pen.Box(0.05f, 0.2f + 0.29f * static_cast<float>(i), w - 0.1f, 0.1f,
                        {0.58f, 0.58f, 0.58f, 1});
            pen.Frame(0, 0, w, l, {0.4f, 0.4f, 0.4f, 1});
        } else if (model == 2) {  // oil drums
            for (float x : {0.6f, 1.8f})
                for (float y : {0.6f, 1.8f}) {
                    pen.Disc(x, y, 0.55f, {0.15f, 0.3f, 0.55f, 1}, 16);
                    pen.Disc(x, y, 0.35f, {0.22f, 0.4f, 0.7f, 1}, 14);
                }
        } else {  // a bench under a shelter
            pen.Box(0, 0.6f, w, 1.2f, {0.35f, 0.38f, 0.42f, 1});
            pen.Box(0.2f, 0.8f, w - 0.4f, 0.8f, {0.55f, 0.6f, 0.66f, 1});
        }
    };
    SDL_Texture* t = Bake(key_, static_cast<int>(w * kPx), static_cast<int>(l * kPx), draw, kPx);
    return {t, w, l};
}

ArtPicture ArtBook::RoofGear() {
    constexpr float kW = 3.0f, kL = 2.2f;
    // There is a single picture, so a fixed key does. It must be the same text that Bake gets
    // below, or the lookup would miss each time.
    key_.assign("roofgear");
    if (SDL_Texture* t = nullptr; Known(t)) return {t, kW, kL};
    auto draw = [](Painter& p, float s) {
        const Pen pen{p, s};
        pen.Box(0, 0, 1.6f, 1.6f, {0.62f, 0.64f, 0.66f, 1});
        pen.Disc(0.8f, 0.8f, 0.6f, {0.32f, 0.33f, 0.35f, 1}, 18);
        pen.Disc(0.8f, 0.8f, 0.15f, {0.7f, 0.7f, 0.72f, 1}, 10);
        pen.Box(2.0f, 0.2f, 0.8f, 0.8f, {0.5f, 0.5f, 0.52f, 1});
        pen.Box(2.1f, 1.3f, 0.6f, 0.8f, {0.42f, 0.44f, 0.46f, 1});
    };
    SDL_Texture* t =
        Bake("roofgear", static_cast<int>(kW * kPx), static_cast<int>(kL * kPx), draw, kPx);
    return {t, kW, kL};
}

namespace {

// The interface's own pictures, each drawn on a square of kUiSide pixels about its centre c.
constexpr int kUiSide = 128;

void PaintStar(Painter& p, float c) {
    // The hub and the points sit 6 pixels low because a star reaches further up than down: 60
    // above its hub but 48.5 below. The shift leaves about 10 pixels free at the top and the
    // bottom.
    std::vector<SDL_FPoint> pts{{c, c + 6}};
    for (int i = 0; i <= 10; ++i) {
        const float a = -engine::kPi / 2 + engine::kPi * static_cast<float>(i) / 5;
        // Even steps are tips and odd ones notches, 36 degrees apart from straight up; step 10
        // repeats step 0 to close the fan.
        const float r = (i % 2 == 0 ? 60.0f : 25.0f);
        pts.push_back({c + r * std::cos(a), c + 6 + r * std::sin(a)});
    }
    p.FillPolygon(pts, Color::White());
}

void PaintRing(Painter& p, float c) {
    Arc(p, c, c, 46, 62, 0, 2 * engine::kPi, Color::White());
}

// A speedometer's face: a dark disc, a 270-degree scale open at the bottom with a tick
// every tenth and the top end in red.
void PaintDial(Painter& p, float c) {
    const Pen pen{p, 1};
    pen.Disc(c, c, 63, {0.05f, 0.06f, 0.08f, 0.92f}, 48);
    pen.Disc(c, c, 58, {0.11f, 0.13f, 0.17f, 1}, 48);
    // With y pointing down, the scale starts at 135 degrees, lower left, and runs clockwise over
    // the top to the lower right. The middle tick, 5, falls at 270 degrees, straight up.
    const float from = engine::kPi * 0.75f, span = engine::kPi * 1.5f;
    Arc(p, c, c, 50, 55, from, from + span * 0.8f, {0.85f, 0.88f, 0.92f, 1});
    Arc(p, c, c, 50, 55, from + span * 0.8f, from + span, {0.9f, 0.25f, 0.2f, 1});
    for (int i = 0; i <= 10; ++i) {
        const float a = from + span * static_cast<float>(i) / 10;
        // Even ticks start further in and so are longer.
        const float r0 = i % 2 == 0 ? 38 : 43;
        const float dx = std::cos(a), dy = std::sin(a);
        // A step of 1.5 pixels square to the tick, taken to both sides, makes it 3 pixels wide at
        // any angle.
        const float nx = -dy * 1.5f, ny = dx * 1.5f;
        p.FillPolygon({{c + r0 * dx - nx, c + r0 * dy - ny},
                       {c + 49 * dx - nx, c + 49 * dy - ny},
                       {c + 49 * dx + nx, c + 49 * dy + ny},
                       {c + r0 * dx + nx, c + r0 * dy + ny}},
                      Color::White());
    }
}

// Pointing straight up from the picture's centre, which is the pivot it turns about.
void PaintNeedle(Painter& p, float c) {
    // The blade goes first so the hub hides its tail: the tail's corners are 8.9 pixels from the
    // pivot and the hub's radius is 9. The tip reaches 50 pixels, the inner edge of the dial's
    // scale.
    p.FillPolygon({{c - 4, c + 8}, {c - 1.5f, c - 50}, {c + 1.5f, c - 50}, {c + 4, c + 8}},
                  {1.0f, 0.42f, 0.18f, 1});
    const Pen pen{p, 1};
    pen.Disc(c, c, 9, {0.85f, 0.86f, 0.88f, 1}, 20);
    pen.Disc(c, c, 4, {0.2f, 0.2f, 0.22f, 1}, 12);
}

void PaintClock(Painter& p, float c) {
    const Pen pen{p, 1};
    // The face sits 4 pixels low to make room for the button above it, which ends at 14 where the
    // rim starts at 16.
    pen.Disc(c, c + 4, 52, Color::White(), 40);
    pen.Disc(c, c + 4, 42, {0.12f, 0.14f, 0.18f, 1}, 40);
    pen.Box(c - 10, 2, 20, 12, Color::White());
    pen.Box(c - 3, c - 28, 6, 32, Color::White());
    p.FillPolygon({{c - 2, c + 2}, {c + 2, c + 6}, {c + 26, c - 12}, {c + 22, c - 16}},
                  Color::White());
}

// A pin on a road: what the distance counter counts.
void PaintRoute(Painter& p, float c) {
    const Pen pen{p, 1};
    // The road narrows from 40 pixels at the bottom to 12 at the top, as if running away. The pin
    // comes later, so it covers the far end.
    p.FillPolygon({{c - 20, 126}, {c - 6, 60}, {c + 6, 60}, {c + 20, 126}},
                  {0.5f, 0.52f, 0.56f, 1});
    pen.Box(c - 2, 68, 4, 14, Color::White());
    pen.Box(c - 2, 96, 4, 18, Color::White());
    pen.Disc(c, 34, 30, Color::White(), 32);
    p.FillPolygon({{c - 26, 46}, {c, 82}, {c + 26, 46}}, Color::White());
    // Has to come after the triangle, which would otherwise cover part of the hole.
    pen.Disc(c, 34, 12, {0.12f, 0.14f, 0.18f, 1}, 20);
}

// A claimed mark: a white tick on a green disc, thick enough to read at 28 pixels.
void PaintTick(Painter& p, float c) {
    const Pen pen{p, 1};
    pen.Disc(c, c, 62, {0.12f, 0.42f, 0.18f, 1}, 40);
    pen.Disc(c, c, 56, {0.27f, 0.74f, 0.33f, 1}, 40);
    // Two strokes 16 pixels thick meeting in a round joint.
    const SDL_FPoint a{c - 34, c + 2}, b{c - 10, c + 26}, e{c + 36, c - 24};
    auto stroke = [&p](SDL_FPoint from, SDL_FPoint to) {
        const float dx = to.x - from.x, dy = to.y - from.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        // Half the thickness, 8 pixels, square to the stroke. The two ends must differ, since the
        // length is a divisor.
        const float nx = -dy / len * 8, ny = dx / len * 8;
        p.FillPolygon({{from.x + nx, from.y + ny},
                       {to.x + nx, to.y + ny},
                       {to.x - nx, to.y - ny},
                       {from.x - nx, from.y - ny}},
                      Color::White());
    };
    stroke(a, b);
    stroke(b, e);
    // Its radius equals half the stroke's thickness, so it fills the notch where the two strokes
    // meet and sticks out nowhere.
    pen.Disc(b.x, b.y, 8, Color::White(), 16);
}

void PaintLock(Painter& p, float c) {
    const Pen pen{p, 1};
    pen.Disc(c, c, 62, {0.1f, 0.1f, 0.12f, 0.92f}, 32);
    pen.Disc(c, c - 14, 24, {0.95f, 0.78f, 0.25f, 1}, 24);
    // Turns the gold disc into a ring, the shackle. The body drawn next covers its lower part,
    // leaving an arch.
    pen.Disc(c, c - 14, 14, {0.1f, 0.1f, 0.12f, 1}, 20);
    pen.Box(c - 30, c - 8, 60, 44, {0.95f, 0.78f, 0.25f, 1});
    pen.Box(c - 5, c + 4, 10, 18, {0.1f, 0.1f, 0.12f, 1});
}

struct UiArt {
    std::string_view name;
    void (*paint)(Painter&, float centre);
};
// Searched from the top when a name is not baked yet. A new symbol needs its painter and a row
// here.
constexpr UiArt kUiArt[] = {
    {"art_star", PaintStar},     {"art_ring", PaintRing},   {"art_dial", PaintDial},
    {"art_needle", PaintNeedle}, {"art_clock", PaintClock}, {"art_route", PaintRoute},
    {"art_tick", PaintTick},     {"art_lock", PaintLock},
};

}  // namespace

SDL_Texture* ArtBook::UiSprite(const std::string& name) {
    // The full name is the key in the same table the world's pictures use, so repeat requests end
    // here, including those for a picture that failed to bake.
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    for (const UiArt& art : kUiArt)
        if (art.name == name)
            return Bake(
                name, kUiSide, kUiSide,
                [paint = art.paint](Painter& p, float) { paint(p, kUiSide / 2.0f); }, 1);
    if (name.rfind(kItemArtPrefix, 0) == 0) {
        // The rest of the name after the prefix tells DrawItemIcon what to draw; the function
        // holds its own copy.
        const std::string which = name.substr(std::string(kItemArtPrefix).size());
        return Bake(
            name, kItemArtSide, kItemArtSide,
            [which](Painter& p, float) { DrawItemIcon(p, which); }, 1);
    }
    // "art_rigN" is truck N in white, for a preview that its image's colour paints.
    const bool truck = name.rfind("art_truck", 0) == 0 && name.size() == 10;
    // The lengths allow exactly one character after the prefix, so longer names that begin the
    // same way are not taken for trucks.
    const bool rig = name.rfind("art_rig", 0) == 0 && name.size() == 8;
    if (truck || rig) {
        // The last character is limited to 0 to 2, so "art_truck7" shows model 2.
        const int model = std::clamp(name.back() - '0', 0, 2);
        const Color paints[] = {
            {0.82f, 0.16f, 0.14f, 1}, {0.16f, 0.4f, 0.82f, 1}, {0.95f, 0.72f, 0.1f, 1}};
        // Fetched before the preview's own Bake starts, so a truck not yet baked is finished first
        // and the two bakes do not nest.
        ArtPicture body = Truck(model, rig ? Color::White() : paints[model]);
        // The preview lies on its side, front to the right, as the panel's tiles are wide.
        return Bake(
            name, 224, 128,
            [body](Painter& p, float) {
                // If the truck could not be baked, the preview stays an empty transparent picture.
                if (!body.texture) return;
                // Keeps the truck's proportions: 200 pixels for 7 m make 3.2 m about 91 wide. That
                // leaves 12 pixels at each end, enough for the shadow's shift of 6.
                const float len = 200, wid = len * body.widthMetres / body.lengthMetres;
                const float cx = 112, cy = 64;
                const SDL_Color w{255, 255, 255, 255};
                const SDL_Color shadow{0, 0, 0, 90};
                // Front of the picture (v = 0) to the right.
                auto quad = [&](float dx, float dy, SDL_Color col) {
                    const SDL_FPoint tl{cx - len / 2 + dx, cy - wid / 2 + dy},
                        tr{cx + len / 2 + dx, cy - wid / 2 + dy};
                    const SDL_FPoint bl{cx - len / 2 + dx, cy + wid / 2 + dy},
                        br{cx + len / 2 + dx, cy + wid / 2 + dy};
                    // u runs across the truck (top of the preview is its left), v from front to
                    // back.
                    std::vector<SDL_Vertex> v{{tr, col, {0, 0}}, {br, col, {1, 0}},
                                              {bl, col, {1, 1}}, {tr, col, {0, 0}},
                                              {bl, col, {1, 1}}, {tl, col, {0, 1}}};
                    p.Triangles(v, body.texture);
                };
                // The vertex colour multiplies the texture, so black gives the truck's own outline
                // at about a third of full strength.
                quad(6, 8, shadow);
                // Tyres go between the shadow and the body. They start 4 pixels inside the
                // picture's edge and the body about 10, so their outer part shows and the rest is
                // covered.
                for (float x : {cx + len / 2 - 40, cx - len / 2 + 40, cx - len / 2 + 22})
                    for (float y : {cy - wid / 2 + 4, cy + wid / 2 - 12})
                        p.FillRect({x - 12, y, 24, 8}, {0.08f, 0.08f, 0.08f, 1});
                quad(0, 0, w);
            },
            1);
    }
    // An unknown name is not stored, so it goes through the tests above again at each request.
    return nullptr;
}

}  // namespace frontend
