/*
 * Draws the outdoor world seen from above as flat quads, discs and baked pictures, each projected
 * through a WorldView. Begin has to run before the other drawing of a frame: it copies detail
 * level, weather, ambient light, fog and time into members that the rest reads. DrawGround then
 * lays down roads and painted places, and DrawAbove adds trails, standing things, lights, weather
 * and finally the guidance arrow and minimap. BakeLooks can be called earlier to have the art book
 * make the pictures ahead of play. The work lists are members, so their memory is reused from
 * frame to frame.
 */
#include "frontend/art/WorldArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "frontend/art/ArtBook.h"

namespace frontend {

using engine::Color;
using engine::LookKind;
using engine::Vec3;

namespace {

// These are colours in plain daylight. They go through WorldArt::Shade where they are used, so
// that time of day, weather and fog reach them.
constexpr Color kGrass{0.33f, 0.45f, 0.27f, 1};
constexpr Color kPavement{0.62f, 0.61f, 0.58f, 1};
constexpr Color kKerb{0.78f, 0.77f, 0.74f, 1};
constexpr Color kAsphalt{0.23f, 0.24f, 0.26f, 1};
constexpr Color kPaint{0.93f, 0.93f, 0.88f, 1};
constexpr Color kConcrete{0.55f, 0.55f, 0.53f, 1};
// The sun stands to the upper left: shadows fall right and down the screen.
constexpr Vec3 kShadowDir{0.55f, 0, -0.45f};

// Alpha is multiplied as well, so a factor meant to change only the colour must carry an alpha of
// 1.
Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
// Scales the alpha the colour already has; it does not replace it.
Color Alpha(Color c, float a) {
    return {c.r, c.g, c.b, c.a * a};
}
SDL_Color Sdl(Color c) {
    return ToSdl(c);
}

// A fixed scramble of the bits: the same number gives the same result in every frame. Roof
// colours, thinned scenery, grass tufts and raindrops rely on that to stay put without storing
// anything.
uint32_t Hash(size_t n) {
    uint32_t h = static_cast<uint32_t>(n) * 0x9E3779B1u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    return h ^ (h >> 12);
}

// The stretches of a painted line, from `from` along `dir` for t in [lo, hi], that lie outside
// every other road's asphalt: where roads meet, the junction carries no edge line across it.
// The stretches go into `keep`, with `next` for the work, both kept by the caller so a frame
// makes no lists.
using Stretches = std::vector<std::pair<float, float>>;
// Starts with the whole line and cuts each other road's box out of what is left. A line over [-20,
// 20] crossed by a road that covers t from 5 to 9 ends as [-20, 5] and [9, 20]. The result is a
// reference to `keep`, so the next call with the same lists overwrites it, and `keep` and `next`
// must be two different lists.
const Stretches& OutsideOtherRoads(Vec3 from, Vec3 dir, float lo, float hi, const LookItem* self,
                                   const std::vector<const LookItem*>& roads, Stretches& keep,
                                   Stretches& next) {
    keep.clear();
    keep.emplace_back(lo, hi);
    for (const LookItem* o : roads) {
        // Compared by address: a road must not cut its own markings away.
        if (o == self) continue;
        // The line inside the other road's box: two slabs, each an interval of t.
        float in0 = lo, in1 = hi;
        // From here on the line is measured in the other road's own axes, relative to its centre,
        // which makes the box test work for roads at any angle.
        const Vec3 d = from - o->centre;
        for (auto [axis, half] :
             {std::pair{o->right, o->halfWidth + 0.4f}, std::pair{o->forward, o->halfLength}}) {
            const float a = d.x * axis.x + d.z * axis.z, b = dir.x * axis.x + dir.z * axis.z;
            // The line never crosses this pair of sides. Either it runs between them and the
            // interval stays as it is, or it is outside and the interval is made empty. Later axes
            // only raise in0 and lower in1, so an emptied interval stays empty.
            if (std::fabs(b) < 1e-6f) {
                if (std::fabs(a) >= half) in1 = in0 - 1;  // parallel and outside
                continue;
            }
            // Solves a + b * t = -half and +half. With a = -10, b = 1 and half = 4 the line is
            // between the sides from t = 6 to t = 14.
            float t0 = (-half - a) / b, t1 = (half - a) / b;
            // When the line runs against the axis (b < 0) the two solutions come out in reverse
            // order.
            if (t0 > t1) std::swap(t0, t1);
            in0 = std::max(in0, t0);
            in1 = std::min(in1, t1);
        }
        // Boxes that are missed, or touched at a single point, leave the line whole.
        if (!(in1 > in0)) continue;
        next.clear();
        // A piece may leave a part before the box, a part after it, both or neither. The min and
        // max keep a piece that lies wholly to one side of the box at its full length.
        for (auto [a, b] : keep) {
            if (in0 > a) next.emplace_back(a, std::min(b, in0));
            if (in1 < b) next.emplace_back(std::max(a, in1), b);
        }
        keep.clear();
        // Slivers of 5 cm or less are dropped rather than painted as specks.
        for (auto seg : next)
            if (seg.second - seg.first > 0.05f) keep.push_back(seg);
    }
    return keep;
}

// `r` and `f` are half extents, from the centre to the right edge and to the front edge, so the
// quad measures 2|r| by 2|f|. The corners go round the outline in order, starting at the front
// left.
void Quad(Painter& p, const WorldView& v, Vec3 c, Vec3 r, Vec3 f, Color col) {
    p.FillPolygon(
        {v.Project(c - r + f), v.Project(c + r + f), v.Project(c + r - f), v.Project(c - r - f)},
        col);
}

// A picture over a quad: its front (the picture's top) along `f`.
void Picture(Painter& p, const WorldView& v, SDL_Texture* t, Vec3 c, Vec3 r, Vec3 f, Color tint) {
    // A picture that could not be had is skipped, and the rest of the scene is still drawn.
    if (!t) return;
    const SDL_Color s = Sdl(tint);
    const SDL_FPoint fl = v.Project(c - r + f), fr = v.Project(c + r + f);
    const SDL_FPoint br = v.Project(c + r - f), bl = v.Project(c - r - f);
    // Two triangles that share the diagonal from front left to back right. The texture's row 0
    // goes to the front edge, matching how the art book lays its pictures out.
    p.Triangles({{fl, s, {0, 0}},
                 {fr, s, {1, 0}},
                 {br, s, {1, 1}},
                 {fl, s, {0, 0}},
                 {br, s, {1, 1}},
                 {bl, s, {0, 1}}},
                t);
}

// Lies flat on the ground with its radius in metres. The points are built on the stack, so drawing
// one allocates no list here.
void Disc(Painter& p, const WorldView& v, Vec3 c, float r, Color col, int seg = 18) {
    constexpr int kMost = 32;
    // The clamp also protects the array: the centre plus seg + 1 rim points fill at most kMost + 2
    // places.
    seg = std::clamp(seg, 3, kMost);
    SDL_FPoint pts[kMost + 2];
    size_t n = 0;
    pts[n++] = v.Project(c);
    // Runs to i == seg inclusive, so the last rim point repeats the first and closes the circle.
    for (int i = 0; i <= seg; ++i) {
        const float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(seg);
        pts[n++] = v.Project(c + Vec3{std::cos(a) * r, 0, std::sin(a) * r});
    }
    p.FillPolygon(std::span<const SDL_FPoint>(pts, n), col);
}

// A ring from 12 o'clock clockwise over `frac` of the circle.
void Ring(Painter& p, const WorldView& v, Vec3 c, float inner, float outer, float frac, Color col) {
    // Progress values outside 0 to 1 are accepted and cut to that range, which keeps the segment
    // count within the vertex array.
    frac = std::clamp(frac, 0.0f, 1.0f);
    constexpr int kMost = 48;
    // Segments follow the length of the arc, about 7.5 degrees each: half a ring takes 24. Very
    // short arcs would round down to none, so at least one is used.
    const int seg = std::clamp(static_cast<int>(kMost * frac), 1, kMost);
    const SDL_Color s = Sdl(col);
    SDL_Vertex out[kMost * 6];
    size_t n = 0;
    for (int i = 0; i < seg; ++i) {
        const float a0 = 2 * engine::kPi * frac * static_cast<float>(i) / static_cast<float>(seg);
        const float a1 =
            2 * engine::kPi * frac * static_cast<float>(i + 1) / static_cast<float>(seg);
        // Sine goes to x and cosine to z, so angle 0 points to +z, the top of the screen, and
        // growing angles turn clockwise. The ring does not turn with the item it belongs to.
        auto at = [&](float a, float r) {
            return v.Project(c + Vec3{std::sin(a) * r, 0, std::cos(a) * r});
        };
        for (SDL_FPoint q : {at(a0, outer), at(a1, outer), at(a0, inner), at(a0, inner),
                             at(a1, outer), at(a1, inner)})
            out[n++] = {q, s, {0, 0}};
    }
    p.Triangles(std::span<const SDL_Vertex>(out, n));
}

// A pool of light, bright in the middle and gone at its edge; drawn added to what is there.
void Pool(Painter& p, const WorldView& v, Vec3 c, float r, Color col) {
    // The rim has no colour and no alpha, so the light fades out towards it. The caller must have
    // set the renderer to additive blending, as Lights does.
    const SDL_Color mid = Sdl(col), edge{0, 0, 0, 0};
    constexpr int kSeg = 20;
    SDL_Vertex out[kSeg * 3];
    size_t n = 0;
    const SDL_FPoint m = v.Project(c);
    for (int i = 0; i < kSeg; ++i) {
        const float a0 = 2 * engine::kPi * static_cast<float>(i) / kSeg;
        const float a1 = 2 * engine::kPi * static_cast<float>(i + 1) / kSeg;
        out[n++] = {m, mid, {0, 0}};
        out[n++] = {v.Project(c + Vec3{std::cos(a0) * r, 0, std::sin(a0) * r}), edge, {0, 0}};
        out[n++] = {v.Project(c + Vec3{std::cos(a1) * r, 0, std::sin(a1) * r}), edge, {0, 0}};
    }
    p.Triangles(std::span<const SDL_Vertex>(out, n));
}

void Cone(Painter& p, const WorldView& v, Vec3 apex, Vec3 dir, Vec3 right, float len, float spread,
          Color col) {
    const SDL_Color hot = Sdl(col), edge{0, 0, 0, 0};
    const SDL_Color mid = Sdl(Alpha(Mul(col, {0.55f, 0.55f, 0.55f, 1}), 1));
    const SDL_FPoint a = v.Project(apex);
    constexpr int kSeg = 6;
    // The fan is split into six slices, each one triangle up to the halfway line and two beyond
    // it, so the brightness can bend at the middle instead of falling in a straight line.
    for (int i = 0; i < kSeg; ++i) {
        const float t0 = -1 + 2 * static_cast<float>(i) / kSeg,
                    t1 = -1 + 2 * static_cast<float>(i + 1) / kSeg;
        const Vec3 m0 = apex + (dir + right * (t0 * spread)) * (len * 0.5f);
        const Vec3 m1 = apex + (dir + right * (t1 * spread)) * (len * 0.5f);
        const Vec3 e0 = apex + (dir + right * (t0 * spread)) * len;
        const Vec3 e1 = apex + (dir + right * (t1 * spread)) * len;
        // Only the outer borders of the fan, t = -1 and t = 1, go dark halfway along, which
        // softens the beam's sides. The next slice borders are at about 0.67, so 0.99 merely
        // absorbs rounding.
        const SDL_Color side0 = std::fabs(t0) > 0.99f ? edge : mid;
        const SDL_Color side1 = std::fabs(t1) > 0.99f ? edge : mid;
        p.Triangles({{a, hot, {0, 0}},
                     {v.Project(m0), side0, {0, 0}},
                     {v.Project(m1), side1, {0, 0}},
                     {v.Project(m0), side0, {0, 0}},
                     {v.Project(e0), edge, {0, 0}},
                     {v.Project(m1), side1, {0, 0}},
                     {v.Project(m1), side1, {0, 0}},
                     {v.Project(e0), edge, {0, 0}},
                     {v.Project(e1), edge, {0, 0}}});
    }
}

// Tests a circle instead of the turned box. Half width plus half length is at least the distance
// to a corner, so no heading can make a visible box fail. `extra` is in metres and makes room for
// what reaches past the box, such as shadows, beams or pavement.
bool OnScreen(const LookItem& it, const WorldView& v, float extra = 0) {
    const SDL_FPoint c = v.Project(it.centre);
    const float r = (it.halfWidth + it.halfLength + extra) * v.pixelsPerMetre;
    return c.x + r >= 0 && c.x - r <= v.width && c.y + r >= 0 && c.y - r <= v.height;
}

// Turns `f` towards `r`: 0 degrees gives f, 90 gives r. Both must be unit vectors at right angles,
// or the result changes its length.
Vec3 Rotate(Vec3 f, Vec3 r, float degrees) {
    const float a = degrees * engine::kDeg2Rad;
    return f * std::cos(a) + r * std::sin(a);
}

// The row is the building's theme and the column comes from the hash of its variant. Building
// multiplies the entry by the item's own paint.
const Color kRoofs[4][3] = {
    {{0.62f, 0.34f, 0.27f, 1}, {0.5f, 0.5f, 0.53f, 1}, {0.7f, 0.62f, 0.5f, 1}},      // city
    {{0.52f, 0.56f, 0.6f, 1}, {0.42f, 0.47f, 0.52f, 1}, {0.6f, 0.6f, 0.58f, 1}},     // industrial
    {{0.36f, 0.45f, 0.6f, 1}, {0.6f, 0.36f, 0.24f, 1}, {0.52f, 0.55f, 0.5f, 1}},     // port
    {{0.58f, 0.22f, 0.18f, 1}, {0.35f, 0.45f, 0.35f, 1}, {0.62f, 0.58f, 0.48f, 1}},  // highway
};

}  // namespace

// The time of day sets a tint and the weather multiplies it, so the two add up: a stormy night is
// (0.2 * 0.52, 0.24 * 0.55, 0.4 * 0.66), about (0.10, 0.13, 0.26). A clear noon stays white.
Color AmbientOf(const engine::Atmosphere& air) {
    Color c{1, 1, 1, 1};
    switch (air.time) {
        case engine::TimeOfDay::Morning:
            c = {1.0f, 0.92f, 0.84f, 1};
            break;
        case engine::TimeOfDay::Noon:
            break;
        case engine::TimeOfDay::Evening:
            c = {0.86f, 0.62f, 0.5f, 1};
            break;
        case engine::TimeOfDay::Night:
            c = {0.2f, 0.24f, 0.4f, 1};
            break;
    }
    switch (air.weather) {
        case engine::Weather::Clear:
            break;
        case engine::Weather::Rain:
            c = Mul(c, {0.72f, 0.76f, 0.84f, 1});
            break;
        case engine::Weather::Storm:
            c = Mul(c, {0.52f, 0.55f, 0.66f, 1});
            break;
        case engine::Weather::Fog:
            c = Mul(c, {0.9f, 0.9f, 0.92f, 1});
            break;
    }
    return c;
}

// Scenery a truck drives through (no solid box) is thinned out at low detail: none at the
// lowest level, two in three at low. Whatever a truck can hit is always drawn.
bool WorldArt::Shows(const LookItem& it) const {
    // Both DrawAbove's shadows and bodies follow this one answer. The choice at low detail hangs
    // on the item's variant, so the same pieces are left out in every frame and none flicker.
    switch (it.look->kind) {
        case LookKind::Fence:
        case LookKind::ParkedCar:
        case LookKind::Prop:
        case LookKind::Tree:
        case LookKind::Decal:
            if (it.solid || detail_ >= 2) return true;
            return detail_ == 1 && Hash(it.variant + 3) % 3 != 0;
        default:
            return true;
    }
}

// Takes a snapshot of the runtime's state for the frame. A drawing call made before it would use
// the light, detail and clock of the previous frame.
void WorldArt::Begin(engine::Runtime& rt) {
    detail_ = rt.quality().worldDetail();
    shadows_ = detail_ >= 1;
    air_ = rt.State<engine::Atmosphere>();
    ambient_ = AmbientOf(air_);
    // One minus the perceived brightness of the ambient light. A clear night gives about 0.75, a
    // clear evening 0.32, rain at noon 0.24 and a storm at noon 0.45. With the 0.3 threshold used
    // further down, lamps come on in the evening and in a storm, but not in rain at noon.
    darkness_ = std::clamp(1.0f - (ambient_.r * 0.3f + ambient_.g * 0.59f + ambient_.b * 0.11f),
                           0.0f, 1.0f);
    now_ = static_cast<float>(rt.time().time);
    // Fog is mixed into every colour the world is drawn in rather than laid over the finished
    // picture: a translucent fill of the whole screen cost the software renderer a third of the
    // frame. Pictures can only be tinted, so they take the fog's colour without its lightness.
    fogShare_ = air_.weather == engine::Weather::Fog ? 0.45f : 0.0f;
    // The 0.2 added to the ambient light keeps fog paler than the things it hides, even at night.
    // At noon the red part is 0.8 * (0.9 + 0.2) = 0.88.
    fog_ =
        Mul({0.8f, 0.82f, 0.85f, 1}, {ambient_.r + 0.2f, ambient_.g + 0.2f, ambient_.b + 0.2f, 1});
}

// Multiplies by the ambient light, then moves 45% of the way to the fog colour when there is fog.
// Asphalt's red of 0.23 in noon fog becomes 0.207 and then about 0.51. The alpha is kept. Shadows
// and lit lamps are drawn without this call, because light and fog must not change them.
Color WorldArt::Shade(Color c) const {
    const Color lit{c.r * ambient_.r, c.g * ambient_.g, c.b * ambient_.b, c.a};
    if (fogShare_ <= 0) return lit;
    const float k = fogShare_;
    return {lit.r + (fog_.r - lit.r) * k, lit.g + (fog_.g - lit.g) * k,
            lit.b + (fog_.b - lit.b) * k, c.a};
}

// DrawGround paints no grass of its own; this is the grass colour under the current light, to
// match what it draws on top.
Color WorldArt::ground() const {
    return Shade(kGrass);
}

// Paints in layers from the bottom up, each layer complete before the next begins. Later layers
// cover earlier ones, so the order of the loops is what makes the picture right.
void WorldArt::DrawGround(Painter& p, const WorldView& v, const std::vector<LookItem>& items) {
    std::vector<const LookItem*>& roads = roadsShown_;
    // The list holds pointers into `items`, good for this call only, so it is emptied and filled
    // afresh each time. The 4 m margin given to OnScreen covers the pavement, which reaches 3.2 m
    // past the asphalt.
    roads.clear();
    for (const LookItem& it : items)
        if (it.look->kind == LookKind::Road && OnScreen(it, v, 4)) roads.push_back(&it);
    // Layer by layer over every road, so where roads meet the junction is one piece of asphalt.
    for (const LookItem* r : roads)
        Quad(p, v, r->centre, r->right * (r->halfWidth + 3.2f), r->forward * (r->halfLength + 0.5f),
             Shade(kPavement));
    // The kerb is 0.35 m wider than the asphalt that goes over it, which leaves a thin border
    // visible on each side.
    for (const LookItem* r : roads)
        Quad(p, v, r->centre, r->right * (r->halfWidth + 0.35f), r->forward * r->halfLength,
             Shade(kKerb));
    for (const LookItem* r : roads)
        Quad(p, v, r->centre, r->right * r->halfWidth, r->forward * r->halfLength, Shade(kAsphalt));
    const Color paint = Shade(kPaint);
    for (const LookItem* r : roads) {
        // The ends overlap the next piece by half a width: markings stop short of junctions.
        const float run = r->halfLength - r->halfWidth - 2.0f;
        // A piece 40 m long and 8 m wide has run = 20 - 4 - 2 = 14, so its markings span 28 m.
        // Pieces too short for that get none.
        if (run <= 0) continue;
        for (float side : {-1.0f, 1.0f}) {
            // The edge lines lie 0.55 m inside the asphalt. Each is cut on its own, since a side
            // road interrupts only the line on its side.
            const Vec3 line = r->centre + r->right * (side * (r->halfWidth - 0.55f));
            for (auto [a, b] :
                 OutsideOtherRoads(line, r->forward, -run, run, r, roads, stretches_, stretchWork_))
                Quad(p, v, line + r->forward * ((a + b) / 2), r->right * 0.08f,
                     r->forward * ((b - a) / 2), Alpha(paint, 0.8f));
        }
        // Roads less than 6 m wide have no centre line.
        if (r->halfWidth < 3.0f) continue;
        // Dashes are 3 m long and start every 6 m, `t` being the middle of one. With run = 14 they
        // stand at -12.5, -6.5, -0.5, 5.5 and 11.5, so the first begins right at -run.
        for (float t = -run + 1.5f; t < run - 1.5f; t += 6.0f) {
            // A dash is painted whole or not at all.
            const Stretches& clear = OutsideOtherRoads(r->centre, r->forward, t - 1.5f, t + 1.5f, r,
                                                       roads, stretches_, stretchWork_);
            // Comparing floats exactly works here: a stretch that no road cuts comes back with the
            // very values that were passed in.
            if (clear.size() == 1 && clear[0] == std::pair{t - 1.5f, t + 1.5f})
                Quad(p, v, r->centre + r->forward * t, r->right * 0.1f, r->forward * 1.5f, paint);
        }
    }
    // Painted places on the ground.
    for (const LookItem& it : items) {
        // The wide margin keeps the concrete apron, up to 4 m past the item's box, from vanishing
        // while part of it is still in view.
        if (!OnScreen(it, v, 8)) continue;
        const LookKind k = it.look->kind;
        const Color col = Shade(it.look->paint);
        const Vec3 r = it.right * it.halfWidth, f = it.forward * it.halfLength;
        // The apron goes first because it is larger than the place itself and would otherwise
        // cover its markings.
        if (k == LookKind::Depot || k == LookKind::FuelStation) {
            Quad(p, v, it.centre, it.right * (it.halfWidth + 4), it.forward * (it.halfLength + 3),
                 Shade(kConcrete));
        }
        if (k == LookKind::Bay || k == LookKind::Depot || k == LookKind::FuelStation) {
            Quad(p, v, it.centre, r, f, Alpha(col, 0.18f));
            // White lines for a bay, yellow ones for depots and fuel stations.
            const Color line = Shade(k == LookKind::Bay ? kPaint : Color{1, 0.85f, 0.2f, 1});
            for (float s : {-1.0f, 1.0f}) {
                Quad(p, v, it.centre + r * s, it.right * 0.15f, f, line);
                Quad(p, v, it.centre + f * s, r, it.forward * 0.15f, line);
            }
            // Hatching at the entry tells which end to drive in.
            for (float t = -it.halfWidth + 0.8f; t < it.halfWidth - 0.4f; t += 1.4f)
                Quad(p, v, it.centre + f * 0.85f + it.right * t, it.right * 0.22f,
                     it.forward * (it.halfLength * 0.12f), Alpha(col, 0.7f));
            // Based on the shorter half, so the ring fits inside the lines: a bay 4 m by 18 m gets
            // a radius of 0.6 * 2 = 1.2 m. The progress ring drawn next is a little wider on both
            // edges and so hides the faint one as it fills.
            const float radius = std::min(it.halfWidth, it.halfLength) * 0.6f;
            Ring(p, v, it.centre, radius - 0.45f, radius, 1, Alpha(Shade(kPaint), 0.45f));
            if (it.look->fill > 0)
                Ring(p, v, it.centre, radius - 0.55f, radius + 0.1f, it.look->fill, col);
        } else if (k == LookKind::Checkpoint) {
            // Squares of one metre are laid outwards from the middle, one to each side per step. A
            // half width of 3.7 gives three a side; the fraction left over stays bare.
            for (int i = 0; i < static_cast<int>(it.halfWidth); ++i)
                for (float s : {-1.0f, 1.0f}) {
                    const float t = (static_cast<float>(i) + 0.5f) * s;
                    // The left side starts with the other colour. Without that the two squares
                    // meeting in the middle would be alike and break the pattern.
                    const bool dark = (i + (s > 0 ? 0 : 1)) % 2 == 0;
                    Quad(p, v, it.centre + it.right * t, it.right * 0.5f, it.forward * 0.5f,
                         Shade(dark ? Color{0.1f, 0.1f, 0.1f, 1} : kPaint));
                }
            Quad(p, v, it.centre, r, f, Alpha(col, 0.12f));
        }
    }
}

// Look model 2 is drawn as a truck, model 1 as a car with a raised roof on it, and the rest as
// plain cars. Unlike Vehicle, it stretches the picture to the item's box, so one car picture
// serves several body sizes.
void WorldArt::Traffic(Painter& p, const WorldView& v, const LookItem& it) {
    ArtBook& art = p.art();
    const engine::Look& l = *it.look;
    const bool truck = l.model == 2;
    const ArtPicture pic = truck ? art.Truck(0, l.paint) : art.Car(l.paint);
    // The picture fills the body's box: a van is a long car, a truck a short rig.
    const Vec3 r = it.right * it.halfWidth, f = it.forward * it.halfLength;
    // The shadow is the same picture tinted black and shifted away from the sun, so it has the
    // vehicle's outline. It must come before the body.
    if (shadows_)
        Picture(p, v, pic.texture, it.centre + kShadowDir * 0.6f, r * 0.95f, f, {0, 0, 0, 0.3f});
    Picture(p, v, pic.texture, it.centre, r, f, Shade(Color::White()));
    if (l.model == 1)
        // The van's high roof, a shade lighter than its paint.
        Quad(p, v, it.centre - it.forward * (it.halfLength * 0.25f), r * 0.82f, f * 0.6f,
             Shade(Color::Lerp(l.paint, Color::White(), 0.25f)));
    // Lamps sit 0.12 m inside the bumpers.
    const Vec3 rear = it.centre - it.forward * (it.halfLength - 0.12f);
    const Vec3 nose = it.centre + it.forward * (it.halfLength - 0.12f);
    // One pair of quads serves as brake and tail lamps. Braking shows in any light and wins over
    // the dimmer tail red, which needs both darkness and headlights.
    if (l.braking || (darkness_ > 0.3f && l.headlights))
        for (float s : {-1.0f, 1.0f})
            Quad(p, v, rear + it.right * (s * (it.halfWidth - 0.28f)), it.right * 0.2f,
                 it.forward * 0.1f,
                 l.braking ? Color{1, 0.15f, 0.1f, 1} : Color{0.7f, 0.1f, 0.08f, 1});
    // In bright surroundings the headlights are not drawn even when they are switched on. Lights
    // uses the same threshold for the beams, so lamps and beams appear together.
    if (l.headlights && darkness_ > 0.3f)
        for (float s : {-1.0f, 1.0f})
            Quad(p, v, nose + it.right * (s * (it.halfWidth - 0.3f)), it.right * 0.2f,
                 it.forward * 0.1f, {1, 0.97f, 0.8f, 1});
    // Indicators blink at one and a half beats a second, front and back on the turning side.
    if (l.indicator != 0 && std::fmod(now_ * 1.5f, 1.0f) < 0.5f) {
        // Positive means the right side, negative the left. Each blink lasts a third of a second,
        // followed by an equal pause.
        const float s = l.indicator > 0 ? 1.0f : -1.0f;
        for (const Vec3& end : {rear, nose})
            Quad(p, v, end + it.right * (s * (it.halfWidth - 0.05f)), it.right * 0.16f,
                 it.forward * 0.16f, {1, 0.62f, 0.05f, 1});
    }
}

// Draws trucks and trailers in the order shadow, tyres, body, lamps. The body must come after the
// tyres, so that only what sticks out beyond it stays visible.
void WorldArt::Vehicle(Painter& p, const WorldView& v, const LookItem& it) {
    ArtBook& art = p.art();
    const engine::Look& l = *it.look;
    const bool truck = l.kind == LookKind::Truck;
    const ArtPicture pic =
        truck ? art.Truck(l.model, l.paint, l.chromeWheels) : art.Trailer(l.model, l.paint);
    // A trailer is drawn as long as its body: the port's long boxes stretch the picture.
    const float halfLength = truck || !(it.halfLength > 0) ? pic.lengthMetres / 2 : it.halfLength;
    // The width is the picture's own, margins included, and not the item's, so the art keeps its
    // proportions across the vehicle.
    const Vec3 r = it.right * (pic.widthMetres / 2), f = it.forward * halfLength;
    if (shadows_)
        Picture(p, v, pic.texture, it.centre + kShadowDir * 1.1f, r * 0.9f, f, {0, 0, 0, 0.32f});
    const Color tyre = Shade({0.07f, 0.07f, 0.08f, 1});
    if (truck) {
        const float hl = it.halfLength;
        // Positive steering turns the front wheels to the vehicle's right. The sideways axis is
        // turned by the same angle towards the rear, which keeps the tyre a rectangle.
        const Vec3 front = Rotate(it.forward, it.right, l.steerDegrees);
        const Vec3 frontRight = Rotate(it.right, it.forward * -1.0f, l.steerDegrees);
        for (float s : {-1.0f, 1.0f}) {
            // Axles are placed from the nose: steered wheels 1.35 m behind it and two fixed axles
            // at 5 and 6.25 m. These distances have to agree with the wheel places in the baked
            // truck picture.
            Quad(p, v, it.centre + it.forward * (hl - 1.35f) + it.right * (s * 1.12f),
                 frontRight * 0.27f, front * 0.55f, tyre);
            for (float fromFront : {5.0f, 6.25f})
                Quad(p, v, it.centre + it.forward * (hl - fromFront) + it.right * (s * 1.12f),
                     it.right * 0.3f, it.forward * 0.55f, tyre);
        }
    } else {
        // A trailer's two axles are measured from its rear end instead, so they stay at the back
        // when a longer trailer stretches its picture.
        for (float s : {-1.0f, 1.0f})
            for (float back : {-it.halfLength + 1.0f, -it.halfLength + 2.2f})
                Quad(p, v, it.centre + it.forward * back + it.right * (s * 1.18f), it.right * 0.25f,
                     it.forward * 0.52f, tyre);
    }
    Picture(p, v, pic.texture, it.centre, r, f, Shade(Color::White()));
    // Lamps that are on are drawn at full strength whatever the light.
    const Vec3 rear = it.centre - it.forward * (it.halfLength - 0.1f);
    if (l.braking || (darkness_ > 0.3f && l.headlights))
        for (float s : {-1.0f, 1.0f})
            Quad(p, v, rear + it.right * (s * (it.halfWidth - 0.3f)), it.right * 0.22f,
                 it.forward * 0.1f,
                 l.braking ? Color{1, 0.15f, 0.1f, 1} : Color{0.7f, 0.1f, 0.08f, 1});
    // Reversing lamps sit further in than the brake lamps, so both can show at once.
    if (l.reversing)
        for (float s : {-1.0f, 1.0f})
            Quad(p, v, rear + it.right * (s * (it.halfWidth - 0.75f)), it.right * 0.15f,
                 it.forward * 0.1f, {1, 1, 0.95f, 1});
    // Unlike traffic, a truck shows its headlamps whenever they are on, even in daylight. Trailers
    // have none.
    if (truck && l.headlights)
        for (float s : {-1.0f, 1.0f})
            Quad(p, v, it.centre + it.forward * (it.halfLength - 0.13f) + it.right * (s * 0.9f),
                 it.right * 0.25f, it.forward * 0.1f, {1, 1, 0.85f, 1});
}

// What a truck drives over: a tuft of grass, a puddle, a painted mark.
void WorldArt::Decal(Painter& p, const WorldView& v, const LookItem& it) {
    const Vec3 r = it.right * it.halfWidth, f = it.forward * it.halfLength;
    switch (it.look->model) {
        case 1:
            Disc(p, v, it.centre, std::max(it.halfWidth, it.halfLength),
                 Shade({0.3f, 0.36f, 0.42f, 0.55f}), 16);
            break;
        case 2:
            Quad(p, v, it.centre, r, f, Shade(Alpha(kPaint, 0.8f)));
            break;
        default:
            for (int k = 0; k < 3; ++k) {
                // Each of the three tufts hashes a different number, and two separate parts of the
                // hash give its place, so the clump looks random but never moves.
                const uint32_t h = Hash(it.variant + static_cast<uint32_t>(k));
                // The offset stays within half the half width either way: a remainder of 75 gives
                // 0.25 of it to the right.
                const float dx = (static_cast<float>(h % 100) / 100 - 0.5f) * it.halfWidth;
                const float dz = (static_cast<float>((h >> 8) % 100) / 100 - 0.5f) * it.halfLength;
                Disc(p, v, it.centre + it.right * dx + it.forward * dz, 0.35f * it.halfWidth,
                     Shade({0.26f, 0.4f, 0.2f, 1}), 8);
            }
            break;
    }
}

// Builds a roof seen from above out of nested quads: shadow, dark rim, roof surface, then ribs or
// a ridge. A model outside 0 to 3 is clamped, as it picks the row of kRoofs.
void WorldArt::Building(Painter& p, const WorldView& v, const LookItem& it) {
    const int theme = std::clamp(it.look->model, 0, 3);
    const uint32_t h = Hash(it.variant);
    const Color roof = Shade(Mul(kRoofs[theme][h % 3], it.look->paint));
    const Vec3 r = it.right * it.halfWidth, f = it.forward * it.halfLength;
    // The shadow grows with the height: a 10 m building casts it 3.5 times kShadowDir, about 1.9 m
    // right and 1.6 m down.
    if (shadows_) Quad(p, v, it.centre + kShadowDir * (0.35f * it.height), r, f, {0, 0, 0, 0.3f});
    // Covers the whole footprint in a darker shade. The roof drawn over it is 0.5 m smaller on
    // each side, and what remains looks like the edge. At the lowest detail this quad is the whole
    // building.
    Quad(p, v, it.centre, r, f, Mul(roof, {0.72f, 0.72f, 0.72f, 1}));
    const float inset = 0.5f;
    // The size test keeps the inset from turning the half extents to zero or below on very small
    // buildings.
    if (detail_ >= 1 && it.halfWidth > inset * 2 && it.halfLength > inset * 2) {
        const Vec3 ri = it.right * (it.halfWidth - inset),
                   fi = it.forward * (it.halfLength - inset);
        Quad(p, v, it.centre, ri, fi, roof);
        if (theme == 1 || theme == 2) {
            // Sheet-metal roofs: ribs along the building.
            for (float t = -it.halfWidth + 1.2f; t < it.halfWidth - 0.8f; t += 1.2f)
                Quad(p, v, it.centre + it.right * t, it.right * 0.09f, fi,
                     Mul(roof, {0.82f, 0.82f, 0.82f, 1}));
        } else {
            // Pitched roofs: the ridge and the light side.
            const bool along = it.halfLength >= it.halfWidth;
            // The ridge follows the longer side. The lighter slope is half the roof, moved by half
            // of that: with an inset half width of 4.5 its centre is at -2.25 and it reaches from
            // -4.5 to the ridge at 0.
            const Vec3 half = along ? ri * 0.5f : fi * 0.5f;
            Quad(p, v, it.centre - half, along ? ri * 0.5f : ri, along ? fi : fi * 0.5f,
                 Mul(roof, {1.12f, 1.12f, 1.12f, 1}));
            Quad(p, v, it.centre, along ? it.right * 0.12f : ri, along ? fi : it.forward * 0.12f,
                 Mul(roof, {0.6f, 0.6f, 0.6f, 1}));
        }
        // Roof gear needs a roof more than 6 m each way. Theme 0 has it on only part of its
        // buildings, chosen by the hash so that it does not change. The gear keeps its own size
        // whatever the building measures.
        if (it.halfWidth > 3 && it.halfLength > 3 && (theme != 0 || h % 2 == 0)) {
            const ArtPicture gear = p.art().RoofGear();
            Picture(
                p, v, gear.texture,
                it.centre + it.right * (it.halfWidth * 0.4f) + it.forward * (it.halfLength * 0.35f),
                it.right * (gear.widthMetres / 2), it.forward * (gear.lengthMetres / 2),
                Shade(Color::White()));
        }
    }
}

// Updates and draws the skid marks and exhaust puffs left by the player's truck. They are
// remembered between frames, so this both adds to the lists and drops what is too old.
void WorldArt::Trails(Painter& p, const WorldView& v, const std::vector<LookItem>& items) {
    if (detail_ < 2) {
        // Low detail leaves no trails; what was left before goes with them.
        marks_.clear();
        puffs_.clear();
        // Otherwise the first mark after detail is raised again would start from a wheel position
        // that is long out of date.
        haveWheels_ = false;
        return;
    }
    const LookItem* driven = nullptr;
    for (const LookItem& it : items)
        if (it.player && it.look->kind == LookKind::Truck) driven = &it;
    if (driven) {
        const engine::Look& l = *driven->look;
        // Two points at the rear, one per side, stand for the wheels that leave marks.
        Vec3 wheels[2];
        for (int i = 0; i < 2; ++i)
            wheels[i] = driven->centre - driven->forward * (driven->halfLength - 1.2f) +
                        driven->right * (i == 0 ? -1.1f : 1.1f);
        const float speed = std::fabs(l.speed);
        // A mark needs speed above 7 together with either hard steering, past 22 degrees, or
        // braking.
        const bool sliding = speed > 7 && (std::fabs(l.steerDegrees) > 22 || l.braking);
        if (sliding && haveWheels_)
            for (int i = 0; i < 2; ++i) marks_.push_back({lastWheels_[i], wheels[i], now_});
        // Remembered in every frame, sliding or not, so a new skid starts where the wheels were a
        // frame ago and not where the last skid ended.
        for (int i = 0; i < 2; ++i) lastWheels_[i] = wheels[i];
        haveWheels_ = true;
        // A moving truck lets out a puff at most every 0.15 s. As each lives 1.4 s, about ten
        // exist at a time.
        if (speed > 0.3f && now_ - lastPuff_ > 0.15f) {
            puffs_.push_back({driven->centre + driven->forward * (driven->halfLength - 2.6f) -
                                  driven->right * 0.95f,
                              now_});
            lastPuff_ = now_;
        }
    }
    // Entries are added in order of time, so the oldest are at the front. The cap of 400 is 200
    // frames of sliding with two wheels; older marks go first, even before their 30 seconds are
    // over.
    while (marks_.size() > 400 || (!marks_.empty() && now_ - marks_.front().born > 30))
        marks_.pop_front();
    // A puff born later than now means the clock has gone back, so it is dropped instead of being
    // drawn with a negative age.
    while (!puffs_.empty() && (now_ - puffs_.front().born > 1.4f || now_ < puffs_.front().born))
        puffs_.pop_front();
    for (size_t i = 0; i < marks_.size(); ++i) {
        const Mark& m = marks_[i];
        const Vec3 d = m.b - m.a;
        const float len = d.Length();
        // Very short marks would mean dividing by almost zero. Very long ones mean the truck was
        // moved in one jump, and would paint a streak across the map.
        if (len <= 0.01f || len > 5) continue;
        // `f` is half a unit long, so f * len below is half the mark's length; `side` is 0.25, for
        // a mark half a metre wide. A 2 m mark thus gets a half length of 1 m.
        const Vec3 f = d * (0.5f / len), side{f.z * 0.5f, 0, -f.x * 0.5f};
        Quad(p, v, (m.a + m.b) * 0.5f, side * (0.25f / 0.25f), f * len,
             Shade({0.05f, 0.05f, 0.05f, 0.4f}));
    }
    for (size_t i = 0; i < puffs_.size(); ++i) {
        const Puff& q = puffs_[i];
        // A puff drifts, grows from 0.35 m to about 1.6 m and fades to nothing at 1.4 s. That is
        // also the age at which it is removed above, so the two numbers must change together.
        const float age = now_ - q.born;
        Disc(p, v, q.at + Vec3{age * 0.6f, 0, age * 0.4f}, 0.35f + age * 0.9f,
             Shade({0.55f, 0.55f, 0.57f, 0.28f * (1 - age / 1.4f)}), 10);
    }
}

// SDL frees a renderer's textures along with the renderer, so this has to run while the renderer
// still exists.
WorldArt::~WorldArt() {
    if (lightMap_) SDL_DestroyTexture(lightMap_);
}

// The lights are soft, so they are drawn into a picture a quarter of the screen's size each way
// and stretched over it: the software renderer blends a shaded triangle pixel by pixel through a
// scratch picture the size of its bounds, and a headlight cone drawn at full size cost more
// than all the rest of the world.
bool WorldArt::BeginLightMap(SDL_Renderer* sdl, const WorldView& v) {
    // Rounded up so that the small picture covers the last pixels of the view: at a scale of 4, a
    // width of 1366 needs 342 and not 341.
    const int w = std::max(1, static_cast<int>(std::ceil(v.width / kLightScale)));
    const int h = std::max(1, static_cast<int>(std::ceil(v.height / kLightScale)));
    // The picture is kept between frames and made anew only when the view's size or the renderer
    // changes.
    if (lightMap_ && (lightOwner_ != sdl || lightW_ != w || lightH_ != h)) {
        // A texture belonging to another renderer is just forgotten here, because that renderer
        // may already have taken it along.
        if (lightOwner_ == sdl) SDL_DestroyTexture(lightMap_);
        lightMap_ = nullptr;
    }
    if (!lightMap_ && !lightMapFailed_) {
        lightMap_ =
            SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!lightMap_) {
            // Drawn at full size instead: slower, the same picture.
            engine::LogInfo(std::string("Lights are drawn at full size: ") + SDL_GetError());
            // Remembered so that a failed creation is not tried and logged again in each frame.
            lightMapFailed_ = true;
            return false;
        }
        lightOwner_ = sdl;
        lightW_ = w;
        lightH_ = h;
        // This mode is for the later copy to the screen; how the lights blend into the picture
        // itself is set by Lights.
        SDL_SetTextureBlendMode(lightMap_, SDL_BLENDMODE_ADD);
        // Stretched smoothly, the light's edges do not show the small picture's steps.
        SDL_SetTextureScaleMode(lightMap_, SDL_ScaleModeLinear);
    }
    // On success the small picture is left as the render target, and the caller must put the old
    // one back. On false the caller draws to its current target instead.
    if (!lightMap_ || SDL_SetRenderTarget(sdl, lightMap_) != 0) return false;
    // Opaque black: added to the world it changes nothing, and what is added into it keeps the
    // full strength when the picture itself is added.
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    return true;
}

// First gathers the lights in view together with a screen box for each, then draws them all,
// either into the small light map or straight to the target. It runs after the bodies are drawn,
// since light is added to what is already there.
void WorldArt::Lights(Painter& p, const WorldView& v, const std::vector<LookItem>& items) {
    // From 0.25 in full daylight to 1 in total darkness; a clear night gives about 0.82.
    const float k = 0.25f + 0.75f * darkness_;  // lights show little in the sun
    std::vector<Light>& lights = lights_;
    std::vector<SDL_FRect>& boxes = lightBoxes_;
    lights.clear();
    boxes.clear();
    // Boxes are in full-size screen pixels, even when the lights go into the small map. The 2
    // extra pixels allow for the smoothing when the map is stretched.
    const auto box = [&](Vec3 c, float r) {
        const SDL_FPoint q = v.Project(c);
        const float px = r * v.pixelsPerMetre + 2;
        boxes.push_back({q.x - px, q.y - px, 2 * px, 2 * px});
    };
    for (const LookItem& it : items) {
        const engine::Look& l = *it.look;
        // The 20 m margin is longer than the 16 m beam, so a car just outside the view still
        // throws its light into it.
        if (l.kind == LookKind::Traffic && l.headlights && darkness_ > 0.3f &&
            OnScreen(it, v, 20)) {
            for (float s : {-1.0f, 1.0f}) {
                const Vec3 apex = it.centre + it.forward * it.halfLength +
                                  it.right * (s * (it.halfWidth - 0.35f));
                lights.push_back(
                    {true, apex, it.forward, it.right, 16, {0.7f * k, 0.66f * k, 0.45f * k, 1}});
                // The box is centred halfway along the beam, not at the lamp.
                box(apex + it.forward * 8.0f, 8 * 1.08f);
            }
        }
        if (l.kind == LookKind::Traffic && l.braking && OnScreen(it, v, 4)) {
            const Vec3 rear = it.centre - it.forward * (it.halfLength + 0.4f);
            lights.push_back({false, rear, {}, {}, 1.6f, {0.7f * k, 0.05f, 0.02f, 1}});
            box(rear, 1.6f);
        }
        // Truck beams reach 26 m, hence the margin of 30. They have no darkness test and only grow
        // weaker by day.
        if (l.kind == LookKind::Truck && l.headlights && OnScreen(it, v, 30)) {
            for (float s : {-1.0f, 1.0f}) {
                const Vec3 apex = it.centre + it.forward * it.halfLength + it.right * (s * 0.9f);
                lights.push_back(
                    {true, apex, it.forward, it.right, 26, {0.85f * k, 0.8f * k, 0.55f * k, 1}});
                box(apex + it.forward * 13.0f, 13 * 1.08f);
            }
        }
        if ((l.kind == LookKind::Truck || l.kind == LookKind::Trailer) &&
            (l.braking || l.reversing) && OnScreen(it, v, 4)) {
            // One pool serves braking and reversing. Red wins when both are true, which keeps the
            // bound of three lights per vehicle.
            const Vec3 rear = it.centre - it.forward * (it.halfLength + 0.6f);
            lights.push_back({false,
                              rear,
                              {},
                              {},
                              2.2f,
                              l.braking ? Color{0.7f * k, 0.05f, 0.02f, 1}
                                        : Color{0.5f * k, 0.5f * k, 0.45f * k, 1}});
            box(rear, 2.2f);
        }
        // Street lights scale with the darkness alone, without the daylight minimum that vehicle
        // lights have.
        if (l.kind == LookKind::StreetLight && detail_ >= 1 && darkness_ > 0.3f &&
            OnScreen(it, v, 9)) {
            const float r = l.model == 1 ? 11.0f : 8.0f;
            lights.push_back({false,
                              it.centre,
                              {},
                              {},
                              r,
                              {0.55f * darkness_, 0.48f * darkness_, 0.3f * darkness_, 1}});
            box(it.centre, r);
        }
    }
    // With no light in view, neither the render target nor the light map is touched, and clear
    // days cost nothing more.
    if (lights.empty()) return;
    // The view is a parameter so that the same list can be drawn at full size or into the small
    // map; positions stay in metres until then.
    const auto drawAll = [&](const WorldView& view) {
        for (const Light& l : lights) {
            if (l.cone)
                Cone(p, view, l.at, l.dir, l.right, l.size, 0.36f, l.col);
            else
                Pool(p, view, l.at, l.size, l.col);
        }
    };
    SDL_Renderer* sdl = p.sdl();
    SDL_Texture* target = SDL_GetRenderTarget(sdl);
    // When something else is already being drawn into a texture, the light map is left out and the
    // lights go directly into that texture. The same path serves when the map cannot be used.
    if (target || !BeginLightMap(sdl, v)) {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_ADD);
        drawAll(v);
        // The blend mode belongs to the renderer, so it must return to normal, or whatever is
        // drawn next would be added as well.
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        return;
    }
    // Size and pixels per metre shrink by the same factor, so the small view shows the same piece
    // of the world.
    WorldView small = v;
    small.width = v.width / kLightScale;
    small.height = v.height / kLightScale;
    small.pixelsPerMetre = v.pixelsPerMetre / kLightScale;
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_ADD);
    drawAll(small);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    // Has to happen before the tiles are copied, since a texture cannot be drawn into itself.
    SDL_SetRenderTarget(sdl, target);
    // Only the tiles some light reaches are added to the screen: a full-screen stretch would
    // cost as much as the cones did.
    constexpr int kTile = 16;  // light-map pixels
    // Rounded up, so a partly filled tile at the edge counts: a map 342 wide has 22 columns.
    const int cols = (lightW_ + kTile - 1) / kTile, rows = (lightH_ + kTile - 1) / kTile;
    std::vector<char>& lit = litTiles_;
    lit.assign(static_cast<size_t>(cols * rows), 0);
    // The size of a tile on the screen, used to turn the boxes' screen pixels into tile numbers.
    const float tilePx = kTile * kLightScale;
    for (const SDL_FRect& b : boxes) {
        // The clamps cut boxes down to the map. A box entirely off one side ends with its first
        // tile after its last, so the loops mark nothing.
        const int x0 = std::max(0, static_cast<int>(std::floor(b.x / tilePx)));
        const int y0 = std::max(0, static_cast<int>(std::floor(b.y / tilePx)));
        const int x1 = std::min(cols - 1, static_cast<int>(std::floor((b.x + b.w) / tilePx)));
        const int y1 = std::min(rows - 1, static_cast<int>(std::floor((b.y + b.h) / tilePx)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) lit[static_cast<size_t>(y * cols + x)] = 1;
    }
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols;) {
            if (!lit[static_cast<size_t>(y * cols + x)]) {
                ++x;
                continue;
            }
            // Neighbouring lit tiles in a row are joined into one copy. Tiles marked by several
            // lights are still copied once, so no light is added twice.
            int end = x;
            while (end < cols && lit[static_cast<size_t>(y * cols + end)]) ++end;
            // The last column and row may be only part of a tile, so the rectangle is cut at the
            // map's real size.
            SDL_Rect src{x * kTile, y * kTile, std::min(end * kTile, lightW_) - x * kTile,
                         std::min((y + 1) * kTile, lightH_) - y * kTile};
            p.Texture(lightMap_, &src,
                      {src.x * kLightScale, src.y * kLightScale, src.w * kLightScale,
                       src.h * kLightScale},
                      Color::White());
            x = end;
        }
}

// Rain is computed from the clock alone: each drop's place follows from its number and the time,
// and no drop is stored.
void WorldArt::Weather(Painter& p, const WorldView& v) {
    if (air_.weather != engine::Weather::Rain && air_.weather != engine::Weather::Storm) return;
    const bool storm = air_.weather == engine::Weather::Storm;
    // Drops by the level of detail: none at the lowest, a third at low, all from high up.
    const int drops = (storm ? 340 : 220) * std::clamp(detail_, 0, 3) / 3;
    // Both are speeds in screen pixels per second, so rain does not change with the zoom.
    const float fall = 900, drift = storm ? 320.0f : 160.0f;
    const Color drop{0.78f, 0.82f, 0.92f, storm ? 0.5f : 0.4f};
    SDL_Color c = Sdl(drop);
    SDL_SetRenderDrawColor(p.sdl(), c.r, c.g, c.b, c.a);
    for (int i = 0; i < drops; ++i) {
        const uint32_t h = Hash(static_cast<size_t>(i) + 7);
        // The area is larger than the view by 80 and 40 pixels and starts 40 and 20 outside it, so
        // drops wrap round out of sight.
        const float w = v.width + 80, hgt = v.height + 40;
        // The low 12 bits of the hash give the starting x and the next 12 the starting y. Time is
        // added and the remainder taken, so a drop leaving one side comes back at the other.
        const float x = std::fmod(static_cast<float>(h % 4096) / 4096 * w + now_ * drift, w) - 40;
        const float y =
            std::fmod(static_cast<float>((h >> 12) % 4096) / 4096 * hgt + now_ * fall, hgt) - 20;
        SDL_RenderDrawLineF(p.sdl(), x, y, x - drift * 0.02f, y + 18);
    }
    // Lightning now and then: a stroke of light over everything, from a stable rhythm.
    if (storm && std::fmod(now_, 6.5f) < 0.12f)
        p.FillRect({0, 0, v.width, v.height}, {1, 1, 1, 0.35f});
}

// Finds where the player should go, then draws the arrow in front of the truck and the minimap.
// Without a player object neither is drawn.
void WorldArt::Guides(engine::Runtime& rt, Painter& p, const WorldView& v,
                      const std::vector<LookItem>& roads, const WorldIndex& index) {
    engine::GameObject* player = index.player;
    if (!player) return;
    const Vec3 me = player->transform().position();
    Vec3 fwd = player->transform().forward();
    // Flattened, because direction matters here only on the ground. A vehicle pointing straight up
    // would leave no direction, hence the length tests below.
    fwd.y = 0;
    // The mission's guidance names the next target and the way by road; without it (a scene
    // with no mission) the nearest map point is where to go.
    std::vector<Vec3>& targets = targets_;
    // All map markers are collected even when a mission names its target, since the minimap shows
    // every one.
    targets.clear();
    for (engine::SpriteRenderer* s : index.sprites)
        if (s->sprite && s->sprite->name == "map_marker")
            targets.push_back(s->transform().position());
    const engine::Guidance& guide = rt.State<engine::Guidance>();
    Vec3 next{};
    bool haveNext = false;
    float best = 1e30f;
    if (guide.set) {
        next = guide.target;
        haveNext = true;
        // Distances are compared squared, which saves the roots and explains the 18 * 18 below.
        best = (next - me).SqrLength();
    } else {
        for (const Vec3& t : targets) {
            const float d = (t - me).SqrLength();
            if (d < best) {
                best = d;
                next = t;
                haveNext = true;
            }
        }
    }
    // The way still to go: the corners not yet passed, then the target.
    std::vector<Vec3>& way = way_;
    way.clear();
    if (guide.set)
        for (size_t k = guide.passed; k < guide.route.size(); ++k) way.push_back(guide.route[k]);
    // The target closes the list, so `way` is never empty when haveNext is true. Taking its front
    // for the arrow depends on this.
    if (haveNext) way.push_back(next);
    // Within 18 m of the target the arrow is no longer needed and disappears.
    if (haveNext && best > 18 * 18 && fwd.SqrLength() > 0) {
        // The arrow stands ahead of the cab, pointing along the way: never behind the truck,
        // never under its trailer.
        Vec3 d = way.front() - me;
        d.y = 0;
        d = d.Normalized();
        const Vec3 ahead = me + fwd.Normalized() * 6.5f;
        // At right angles to the way, on the ground; it spreads the arrow's two wings.
        const Vec3 side{d.z, 0, -d.x};
        const Vec3 tip = ahead + d * 2.5f, base = ahead - d * 1.0f;
        const Color g{0.35f, 1.0f, 0.5f, 0.85f};
        // Tip, wing, notch, other wing: the notch lies 0.9 m ahead of the wings, which gives the
        // arrow its swept-back shape.
        p.FillPolygon({v.Project(tip), v.Project(base + side * 2.0f), v.Project(ahead - d * 0.1f),
                       v.Project(base - side * 2.0f)},
                      g);
    }
    // The minimap: north up, the truck in the middle, the roads and the targets around it. It
    // sits below a banner's band with the rest of the HUD, under the speedometer.
    const float band = std::max(0.0f, rt.State<engine::ScreenBands>().top);
    const SDL_FRect box{20, 165 + band, 170, 170};
    constexpr float kRange = kMapMetres;  // metres from the middle to an edge
    // Pixels per metre on the minimap: 85 pixels from the middle to an edge, divided by the range.
    const float s = box.w / 2 / kRange;
    // World z grows to the north while screen y grows downwards, hence the minus sign.
    auto map = [&](Vec3 w) {
        return SDL_FPoint{box.x + box.w / 2 + (w.x - me.x) * s,
                          box.y + box.h / 2 - (w.z - me.z) * s};
    };
    p.FillRect(box, {0.06f, 0.08f, 0.1f, 0.8f});
    const SDL_Rect clip{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                        static_cast<int>(box.h)};
    // Roads run on past the box, so drawing is clipped to it. The clip stays on the renderer until
    // it is removed at the end of the map.
    SDL_RenderSetClipRect(p.sdl(), &clip);
    for (const LookItem& r : roads) {
        // Roads are at least 2.5 pixels wide on the map, or narrow ones would disappear; dividing
        // by `s` turns that into metres.
        const Vec3 a = r.right * std::max(r.halfWidth, 2.5f / s * 0.5f),
                   f = r.forward * r.halfLength;
        p.FillPolygon({map(r.centre - a + f), map(r.centre + a + f), map(r.centre + a - f),
                       map(r.centre - a - f)},
                      {0.62f, 0.64f, 0.68f, 1});
    }
    for (const Vec3& t : targets) {
        SDL_FPoint q = map(t);
        // A target beyond the map's range is shown at the edge, on the side where it lies.
        q.x = std::clamp(q.x, box.x + 5, box.x + box.w - 5);
        q.y = std::clamp(q.y, box.y + 5, box.y + box.h - 5);
        p.FillRect({q.x - 3, q.y - 3, 6, 6}, {1, 0.82f, 0.2f, 0.8f});
    }
    // The way to the next target as a band along the roads, and the target itself marked
    // larger than any other point.
    const Color route{0.35f, 1.0f, 0.5f, 0.9f};
    // The band starts at the truck, so its first piece leads to the next corner still ahead.
    Vec3 from = me;
    for (const Vec3& to : way) {
        const SDL_FPoint a = map(from), b = map(to);
        const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
        // Pieces under half a pixel are skipped, which also avoids dividing by a length of zero.
        if (len > 0.5f) {
            const float nx = -dy / len * 1.8f, ny = dx / len * 1.8f;
            p.FillPolygon({{a.x + nx, a.y + ny},
                           {b.x + nx, b.y + ny},
                           {b.x - nx, b.y - ny},
                           {a.x - nx, a.y - ny}},
                          route);
        }
        from = to;
    }
    if (haveNext) {
        SDL_FPoint q = map(next);
        q.x = std::clamp(q.x, box.x + 7, box.x + box.w - 7);
        q.y = std::clamp(q.y, box.y + 7, box.y + box.h - 7);
        p.FillRect({q.x - 7, q.y - 7, 14, 14}, {0.05f, 0.05f, 0.05f, 1});
        p.FillRect({q.x - 5, q.y - 5, 10, 10}, route);
    }
    if (fwd.SqrLength() > 0) {
        fwd = fwd.Normalized();
        const Vec3 side{fwd.z, 0, -fwd.x};
        // The truck's marker is given in metres, so its size follows the map's scale. Its middle
        // point is set forward to form a notch at the back.
        p.FillPolygon({map(me + fwd * 9.0f), map(me - fwd * 6.0f + side * 6.0f),
                       map(me - fwd * 3.0f), map(me - fwd * 6.0f - side * 6.0f)},
                      {1, 1, 1, 1});
    }
    // The clip has to go before anything else is drawn, or the rest of the screen would be cut to
    // the map's box.
    SDL_RenderSetClipRect(p.sdl(), nullptr);
    p.OutlineRect(box, {0.85f, 0.85f, 0.85f, 0.9f});
}

// Trails go first because everything else stands on them, and the guides last so that neither rain
// nor light covers them.
void WorldArt::DrawAbove(engine::Runtime& rt, Painter& p, const WorldView& v,
                         const std::vector<LookItem>& items, const std::vector<LookItem>& roads,
                         const WorldIndex& index) {
    Trails(p, v, items);
    ArtBook& art = p.art();
    // Low things first, then vehicles, then what stands taller than a truck.
    for (int pass = 0; pass < 3; ++pass)
        for (const LookItem& it : items) {
            // Asked again in each of the three passes; a kind then draws only in its own pass and
            // breaks out of the others.
            if (!OnScreen(it, v, 3) || !Shows(it)) continue;
            const engine::Look& l = *it.look;
            const Vec3 r = it.right * it.halfWidth, f = it.forward * it.halfLength;
            switch (l.kind) {
                case LookKind::Fence:
                    if (pass != 0) break;
                    Quad(p, v, it.centre, it.right * 0.08f, f, Shade({0.5f, 0.42f, 0.32f, 1}));
                    // Posts every 2 m from one end of the rail.
                    for (float t = -it.halfLength; t <= it.halfLength; t += 2.0f)
                        Quad(p, v, it.centre + it.forward * t, it.right * 0.15f, it.forward * 0.15f,
                             Shade({0.35f, 0.28f, 0.2f, 1}));
                    break;
                case LookKind::Decal:
                    if (pass == 0) Decal(p, v, it);
                    break;
                case LookKind::ParkedCar: {
                    if (pass != 0) break;
                    const ArtPicture pic = art.Car(l.paint);
                    if (shadows_)
                        Picture(p, v, pic.texture, it.centre + kShadowDir * 0.5f, r, f,
                                {0, 0, 0, 0.3f});
                    Picture(p, v, pic.texture, it.centre, r, f, Shade(Color::White()));
                    break;
                }
                case LookKind::Prop: {
                    if (pass != 0) break;
                    const ArtPicture pic = art.Prop(l.model);
                    if (shadows_) Quad(p, v, it.centre + kShadowDir * 0.6f, r, f, {0, 0, 0, 0.25f});
                    // Only prop model 1 takes the item's paint, as a tint over its picture. Other
                    // props keep the colours they were baked with.
                    Picture(p, v, pic.texture, it.centre, r, f,
                            Shade(l.model == 1 ? l.paint : Color::White()));
                    break;
                }
                case LookKind::Trailer:
                case LookKind::Truck:
                    if (pass == 1) Vehicle(p, v, it);
                    break;
                case LookKind::Traffic:
                    if (pass == 1) Traffic(p, v, it);
                    break;
                case LookKind::Building:
                    if (pass == 2) Building(p, v, it);
                    break;
                case LookKind::Tree: {
                    if (pass != 2) break;
                    const ArtPicture pic = art.Tree(l.model);
                    // Trees are square and sized by their half width alone, with at least 1 m so
                    // that an item without a size still shows.
                    const float size = std::max(it.halfWidth, 1.0f);
                    if (shadows_)
                        Disc(p, v, it.centre + kShadowDir * 2.2f, size * 0.9f, {0, 0, 0, 0.25f},
                             14);
                    Picture(p, v, pic.texture, it.centre, it.right * size, it.forward * size,
                            Shade(Color::White()));
                    break;
                }
                case LookKind::StreetLight:
                    if (pass != 2) break;
                    Disc(p, v, it.centre, 0.3f, Shade({0.25f, 0.25f, 0.27f, 1}), 8);
                    // The lamp is lit from the same darkness at which Lights starts to add its
                    // pool.
                    Disc(
                        p, v, it.centre, 0.16f,
                        darkness_ > 0.3f ? Color{1, 0.95f, 0.7f, 1} : Shade({0.8f, 0.8f, 0.75f, 1}),
                        8);
                    break;
                case LookKind::FuelStation: {
                    if (pass != 2) break;
                    // The pump island beside the bay, under its canopy.
                    const Vec3 at = it.centre - it.right * (it.halfWidth + 1.4f);
                    // The canopy reaches 2.2 m to each side of the island, which stands 1.4 m off
                    // the bay, so it overhangs the bay by 0.8 m. It is drawn half transparent to
                    // leave the pumps and a parked truck visible.
                    if (shadows_)
                        Quad(p, v, at + kShadowDir * 1.5f, it.right * 2.2f, f * 0.7f,
                             {0, 0, 0, 0.25f});
                    Quad(p, v, at, it.right * 0.7f, f * 0.5f, Shade({0.85f, 0.85f, 0.85f, 1}));
                    for (float t : {-0.25f, 0.25f})
                        Quad(p, v, at + f * t, it.right * 0.45f, it.forward * 0.5f,
                             Shade({0.85f, 0.15f, 0.15f, 1}));
                    Quad(p, v, at, it.right * 2.2f, f * 0.7f, Shade({0.95f, 0.95f, 0.95f, 0.55f}));
                    Quad(p, v, at, it.right * 2.2f, it.forward * 0.3f, Shade(Alpha(l.paint, 0.9f)));
                    break;
                }
                case LookKind::Office: {
                    if (pass != 2) break;
                    if (shadows_) Quad(p, v, it.centre + kShadowDir * 1.2f, r, f, {0, 0, 0, 0.3f});
                    Quad(p, v, it.centre, r, f, Shade({0.3f, 0.4f, 0.55f, 1}));
                    Quad(p, v, it.centre, r * 0.82f, f * 0.84f, Shade({0.42f, 0.52f, 0.68f, 1}));
                    break;
                }
                case LookKind::Checkpoint:
                    if (pass != 2) break;
                    // A post at each end of the chequered line that DrawGround painted.
                    for (float s : {-1.0f, 1.0f}) {
                        if (shadows_)
                            Disc(p, v, it.centre + r * s + kShadowDir * 0.8f, 0.6f, {0, 0, 0, 0.3f},
                                 10);
                        Disc(p, v, it.centre + r * s, 0.6f, Shade(l.paint), 12);
                    }
                    break;
                default:
                    break;
            }
        }
    // Must come before Lights, which fills the lists that get their room here.
    ReserveLights(index);
    Lights(p, v, items);
    Weather(p, v);
    Guides(rt, p, v, roads, index);
}

// Room grown only as lights first come into sight would be made in the middle of play, the
// first time more braking cars show than ever before. The bound: a street light shows one
// light, anything that moves at most three (two headlights and a rear one).
void WorldArt::ReserveLights(const WorldIndex& index) {
    // Counting is repeated only when the index has changed its version, not in every frame.
    if (index.version() == lightsSizedFor_) return;
    lightsSizedFor_ = index.version();
    // With 12 movers and 40 street lights, room is made for 76 lights and as many boxes.
    size_t most = 3 * index.movers().size();
    for (const LookItem& it : index.scenery())
        if (it.look->kind == LookKind::StreetLight) ++most;
    if (lights_.capacity() < most) lights_.reserve(most);
    if (lightBoxes_.capacity() < most) lightBoxes_.reserve(most);
}

// Requests each picture so that the art book bakes and keeps it; the results themselves are not
// needed. The arguments must match those used when drawing, because another colour or model is
// another picture and would be baked in the middle of play.
void WorldArt::BakeLooks(Painter& p, const std::vector<LookItem>& items) {
    ArtBook& art = p.art();
    for (const LookItem& it : items) {
        const engine::Look& l = *it.look;
        switch (l.kind) {
            case LookKind::Truck:
                art.Truck(l.model, l.paint, l.chromeWheels);
                break;
            case LookKind::Trailer:
                art.Trailer(l.model, l.paint);
                break;
            case LookKind::Traffic:
                // Mirrors the choice in Traffic, where model 2 is truck 0 in the item's paint.
                if (l.model == 2)
                    art.Truck(0, l.paint);
                else
                    art.Car(l.paint);
                break;
            case LookKind::Tree:
                art.Tree(l.model);
                break;
            case LookKind::ParkedCar:
                art.Car(l.paint);
                break;
            case LookKind::Prop:
                art.Prop(l.model);
                break;
            case LookKind::Building:
                art.RoofGear();
                break;
            default:
                break;
        }
    }
}

}  // namespace frontend
