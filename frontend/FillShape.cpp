#include "frontend/FillShape.h"

#include <algorithm>
#include <cmath>

namespace frontend {

using engine::FillMethod;
using engine::Vec2;

namespace {

void Quad(std::vector<Vec2>& out, float u0, float v0, float u1, float v1) {
    out.insert(out.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v0}, {u1, v1}, {u0, v1}});
}

// Where a ray from `c` (inside or on the unit square) at `angle` leaves the square.
Vec2 RayExit(Vec2 c, float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1 - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    if (t > 2) t = 0;
    return {std::clamp(c.x + dx * t, 0.0f, 1.0f), std::clamp(c.y + dy * t, 0.0f, 1.0f)};
}

// Triangles from `c` covering the sweep from `start` over `sweep` radians (negative: clockwise).
void Sweep(std::vector<Vec2>& out, Vec2 c, float start, float sweep) {
    // Between two corners the square's edge is straight, so the sweep's ends and the corners
    // it passes are all the outline needs.
    float cuts[6] = {0, 1};  // the ends and at most four corners
    size_t count = 2;
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vec2 k : corners) {
        float dx = k.x - c.x, dy = k.y - c.y;
        if (dx * dx + dy * dy < 1e-10f) continue;
        float a = std::atan2(dy, dx);
        // Fraction of the sweep at which the ray points at this corner.
        float d = sweep >= 0 ? a - start : start - a;
        d = std::fmod(d, 2 * engine::kPi);
        if (d < 0) d += 2 * engine::kPi;
        float f = d / std::fabs(sweep);
        if (f > 0 && f < 1) cuts[count++] = f;
    }
    std::sort(cuts, cuts + count);
    for (size_t i = 0; i + 1 < count; ++i) {
        if (cuts[i + 1] - cuts[i] < 1e-6f) continue;
        Vec2 a = RayExit(c, start + sweep * cuts[i]);
        Vec2 b = RayExit(c, start + sweep * cuts[i + 1]);
        out.insert(out.end(), {c, a, b});
    }
}

int Wrap(int v, int n) {
    return ((v % n) + n) % n;
}

}  // namespace

std::vector<Vec2> FillTriangles(FillMethod method, int origin, bool clockwise, float amount) {
    std::vector<Vec2> out;
    FillTriangles(method, origin, clockwise, amount, out);
    return out;
}

void FillTriangles(FillMethod method, int origin, bool clockwise, float amount,
                   std::vector<Vec2>& out) {
    out.clear();
    if (!(amount > 0)) return;
    amount = std::min(amount, 1.0f);
    const float pi = engine::kPi;
    switch (method) {
        case FillMethod::Horizontal:
            if (Wrap(origin, 2) == 0)
                Quad(out, 0, 0, amount, 1);
            else
                Quad(out, 1 - amount, 0, 1, 1);
            return;
        case FillMethod::Vertical:
            if (Wrap(origin, 2) == 0)
                Quad(out, 0, 0, 1, amount);
            else
                Quad(out, 0, 1 - amount, 1, 1);
            return;
        case FillMethod::Radial90: {
            // Origins: bottom-left, top-left, top-right, bottom-right; the sweep runs inside the
            // corner's quarter, from one edge to the other.
            const Vec2 corner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            const float inward[4] = {pi / 4, -pi / 4, -3 * pi / 4, 3 * pi / 4};
            int o = Wrap(origin, 4);
            float start = clockwise ? inward[o] + pi / 4 : inward[o] - pi / 4;
            Sweep(out, corner[o], start, (clockwise ? -1.0f : 1.0f) * (pi / 2) * amount);
            return;
        }
        case FillMethod::Radial180: {
            // Origins: bottom, left, top, right edge; the centre is that edge's middle.
            const Vec2 centre[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            const float inward[4] = {pi / 2, 0, -pi / 2, pi};
            int o = Wrap(origin, 4);
            float start = clockwise ? inward[o] + pi / 2 : inward[o] - pi / 2;
            Sweep(out, centre[o], start, (clockwise ? -1.0f : 1.0f) * pi * amount);
            return;
        }
        case FillMethod::Radial360: {
            // Origins: bottom, right, top, left; the sweep starts pointing there.
            const float dir[4] = {-pi / 2, 0, pi / 2, pi};
            int o = Wrap(origin, 4);
            Sweep(out, {0.5f, 0.5f}, dir[o], (clockwise ? -1.0f : 1.0f) * 2 * pi * amount);
            return;
        }
    }
    return;
}

}  // namespace frontend
