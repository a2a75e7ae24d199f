#include "frontend/art/ItemArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/Painter.h"
#include "frontend/art/ArtBook.h"

namespace frontend {

namespace {

using engine::Color;

// An ellipse (a disc when rx = ry) about (cx, cy).
void Oval(Painter& p, float cx, float cy, float rx, float ry, Color c, int segments = 40) {
    std::vector<SDL_FPoint> pts{{cx, cy}};
    for (int i = 0; i <= segments; ++i) {
        const float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(segments);
        pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    p.FillPolygon(pts, c);
}

void Disc(Painter& p, float cx, float cy, float r, Color c) {
    Oval(p, cx, cy, r, r, c);
}

// A band between two radii from angle a0 to a1 (radians, clockwise on screen from the right).
void Band(Painter& p, float cx, float cy, float inner, float outer, float a0, float a1, Color c) {
    const int seg = std::max(4, static_cast<int>((a1 - a0) / (2 * engine::kPi) * 64));
    const SDL_Color sc = ToSdl(c);
    std::vector<SDL_Vertex> v;
    v.reserve(static_cast<size_t>(seg) * 6);
    auto at = [&](float r, float a) {
        return SDL_FPoint{cx + r * std::cos(a), cy + r * std::sin(a)};
    };
    for (int i = 0; i < seg; ++i) {
        const float b0 = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(seg);
        const float b1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / static_cast<float>(seg);
        for (SDL_FPoint q : {at(outer, b0), at(outer, b1), at(inner, b0), at(inner, b0),
                             at(outer, b1), at(inner, b1)})
            v.push_back({q, sc, {0, 0}});
    }
    p.Triangles(v);
}

// A straight stroke of width w from a to b.
void Stroke(Painter& p, SDL_FPoint a, SDL_FPoint b, float w, Color c) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::max(0.001f, std::sqrt(dx * dx + dy * dy));
    const float nx = -dy / len * w / 2, ny = dx / len * w / 2;
    p.FillPolygon(
        {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}},
        c);
}

// A five-pointed star about (cx, cy).
void Star(Painter& p, float cx, float cy, float outer, float inner, Color c) {
    std::vector<SDL_FPoint> pts{{cx, cy}};
    for (int i = 0; i <= 10; ++i) {
        const float a = -engine::kPi / 2 + engine::kPi * static_cast<float>(i) / 5;
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    p.FillPolygon(pts, c);
}

const Color kOutline{0.08f, 0.08f, 0.1f, 1};

// A pressure bottle with a lightning bolt: the boost is stored energy.
void Nitro(Painter& p) {
    const Color blue{0.16f, 0.46f, 0.92f, 1};
    Disc(p, 64, 50, 28, kOutline);
    p.FillRect({36, 50, 56, 70}, kOutline);
    Disc(p, 64, 50, 24, blue);
    p.FillRect({40, 50, 48, 66}, blue);
    p.FillRect({40, 100, 48, 16}, Shade(blue, 0.7f));
    p.FillRect({46, 48, 7, 50}, Shade(blue, 1.5f));
    p.FillRect({55, 14, 18, 14}, {0.6f, 0.62f, 0.66f, 1});
    p.FillRect({48, 8, 32, 8}, {0.3f, 0.32f, 0.36f, 1});
    const Color bolt{1, 0.86f, 0.2f, 1};
    p.FillPolygon({{72, 44}, {52, 78}, {66, 78}}, bolt);
    p.FillPolygon({{60, 72}, {78, 72}, {56, 108}}, bolt);
}

// A jerry can: handle and spout on top, the pressed cross on its side.
void FuelCan(Painter& p) {
    const Color red{0.84f, 0.16f, 0.12f, 1}, dark = Shade(red, 0.6f);
    p.FillRect({26, 30, 76, 92}, kOutline);
    p.FillRect({30, 34, 68, 84}, red);
    p.FillRect({34, 14, 36, 8}, dark);
    p.FillRect({34, 14, 8, 20}, dark);
    p.FillRect({62, 14, 8, 20}, dark);
    Stroke(p, {84, 34}, {100, 10}, 12, {0.25f, 0.25f, 0.28f, 1});
    Stroke(p, {84, 34}, {98, 13}, 7, {0.95f, 0.8f, 0.2f, 1});
    p.OutlineRect({38, 44, 52, 66}, dark);
    Stroke(p, {40, 46}, {88, 108}, 7, dark);
    Stroke(p, {88, 46}, {40, 108}, 7, dark);
    p.FillRect({32, 36, 6, 78}, Shade(red, 1.35f));
}

// A tin of paint with its lid off and a drip down the side.
void Paint(Painter& p, Color red) {
    const Color metal{0.72f, 0.74f, 0.78f, 1};
    Band(p, 64, 48, 32, 37, engine::kPi, 2 * engine::kPi, {0.35f, 0.36f, 0.4f, 1});
    p.FillPolygon({{26, 46}, {102, 46}, {94, 120}, {34, 120}}, kOutline);
    p.FillPolygon({{30, 48}, {98, 48}, {91, 116}, {37, 116}}, metal);
    p.FillPolygon({{33, 70}, {95, 70}, {93, 94}, {35, 94}}, red);
    p.FillRect({36, 50, 6, 64}, Shade(metal, 1.25f));
    Oval(p, 64, 48, 38, 12, kOutline);
    Oval(p, 64, 48, 34, 9, red);
    Oval(p, 58, 46, 16, 4, Shade(red, 1.3f));
    p.FillRect({74, 48, 9, 30}, red);
    Disc(p, 78.5f, 78, 4.5f, red);
}

// A wheel: tyre, rim (chrome, or painted steel), five spokes.
void Wheels(Painter& p, Color chrome) {
    Disc(p, 64, 64, 60, kOutline);
    Disc(p, 64, 64, 56, {0.16f, 0.16f, 0.18f, 1});
    for (int i = 0; i < 24; ++i) {
        const float a = 2 * engine::kPi * static_cast<float>(i) / 24;
        Band(p, 64, 64, 50, 56, a, a + 0.12f, {0.24f, 0.24f, 0.27f, 1});
    }
    Disc(p, 64, 64, 42, chrome);
    Disc(p, 64, 64, 35, {0.42f, 0.45f, 0.5f, 1});
    for (int i = 0; i < 5; ++i) {
        const float a = -engine::kPi / 2 + 2 * engine::kPi * static_cast<float>(i) / 5;
        Stroke(p, {64, 64}, {64 + 36 * std::cos(a), 64 + 36 * std::sin(a)}, 11, chrome);
    }
    Disc(p, 64, 64, 12, Shade(chrome, 1.12f));
    Disc(p, 64, 64, 5, {0.4f, 0.42f, 0.46f, 1});
    Band(p, 64, 64, 38, 42, engine::kPi * 1.05f, engine::kPi * 1.45f, Shade(chrome, 1.22f));
}

// A trumpet horn on its valve, with the sound going out of its bell.
void Horn(Painter& p, Color gold) {
    p.FillRect({6, 50, 24, 28}, kOutline);
    p.FillRect({9, 53, 18, 22}, {0.62f, 0.64f, 0.68f, 1});
    p.FillPolygon({{26, 56}, {90, 28}, {90, 100}, {26, 72}}, kOutline);
    p.FillPolygon({{28, 59}, {88, 32}, {88, 96}, {28, 69}}, gold);
    p.FillPolygon({{28, 59}, {88, 32}, {88, 46}, {28, 62}}, Shade(gold, 1.25f));
    Oval(p, 90, 64, 9, 36, kOutline);
    Oval(p, 90, 64, 6, 33, Shade(gold, 0.75f));
    Oval(p, 91, 64, 3, 26, Shade(gold, 0.45f));
    const Color wave{1, 1, 1, 1};
    Band(p, 84, 64, 24, 29, -0.55f, 0.55f, wave);
    Band(p, 84, 64, 35, 40, -0.5f, 0.5f, wave);
}

// A gold coin with a star stamped on it.
void Coin(Painter& p) {
    const Color gold{0.98f, 0.78f, 0.18f, 1};
    Disc(p, 64, 64, 58, kOutline);
    Disc(p, 64, 64, 54, Shade(gold, 0.78f));
    Disc(p, 62, 62, 50, gold);
    Band(p, 62, 62, 38, 42, 0, 2 * engine::kPi, Shade(gold, 0.8f));
    Star(p, 62, 64, 24, 10, Shade(gold, 0.72f));
    Band(p, 62, 62, 44, 48, engine::kPi * 1.1f, engine::kPi * 1.5f, Shade(gold, 1.25f));
}

// A cut gem: a crown of three facets over a pavilion of four.
void Gem(Painter& p) {
    const Color blue{0.3f, 0.78f, 0.96f, 1};
    p.FillPolygon({{64, 120}, {14, 46}, {38, 16}, {90, 16}, {114, 46}}, kOutline);
    p.FillPolygon({{20, 46}, {42, 20}, {52, 46}}, Shade(blue, 1.15f));
    p.FillPolygon({{42, 20}, {86, 20}, {76, 46}, {52, 46}}, Shade(blue, 1.3f));
    p.FillPolygon({{86, 20}, {108, 46}, {76, 46}}, blue);
    p.FillPolygon({{64, 112}, {20, 46}, {52, 46}}, Shade(blue, 0.85f));
    p.FillPolygon({{64, 112}, {52, 46}, {64, 46}}, blue);
    p.FillPolygon({{64, 112}, {64, 46}, {76, 46}}, Shade(blue, 0.7f));
    p.FillPolygon({{64, 112}, {76, 46}, {108, 46}}, Shade(blue, 0.55f));
    Stroke(p, {48, 26}, {58, 26}, 3, {1, 1, 1, 1});
}

// A wooden crate: what an item without its own drawing shows.
void Crate(Painter& p) {
    const Color wood{0.66f, 0.46f, 0.24f, 1}, dark = Shade(wood, 0.62f);
    p.FillRect({16, 24, 96, 88}, kOutline);
    p.FillRect({20, 28, 88, 80}, wood);
    for (float y : {52.0f, 80.0f}) p.FillRect({20, y, 88, 3}, dark);
    Stroke(p, {26, 102}, {102, 34}, 9, dark);
    p.FillRect({20, 28, 10, 80}, dark);
    p.FillRect({98, 28, 10, 80}, dark);
}

}  // namespace

void DrawItemIcon(Painter& p, const std::string& which) {
    // The catalogue's ids, in the order of the shipped gameplay settings.
    if (which == "0") return Nitro(p);
    if (which == "1") return FuelCan(p);
    // The store's looks, and the factory ones they replace (items 5 to 7).
    if (which == "2") return Paint(p, {0.86f, 0.1f, 0.1f, 1});
    if (which == "3") return Wheels(p, {0.8f, 0.82f, 0.86f, 1});
    if (which == "4") return Horn(p, {0.95f, 0.74f, 0.18f, 1});
    if (which == "5") return Paint(p, {0.9f, 0.9f, 0.92f, 1});
    if (which == "6") return Wheels(p, {0.34f, 0.35f, 0.38f, 1});
    if (which == "7") return Horn(p, {0.6f, 0.62f, 0.66f, 1});
    if (which == "coins") return Coin(p);
    if (which == "diamonds") return Gem(p);
    Crate(p);
}

}  // namespace frontend
