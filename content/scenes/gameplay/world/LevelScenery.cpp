/*
 * Turns a level's data into one flat list of scenery items and into the rectangle its edge fence
 * follows. LevelScenery appends the roadside items, then the level's listed entries, then the
 * fence, and last derives each variant from the place in the list, so the order of these steps is
 * part of the result. Roadsides and LevelBounds both work from the areas KeepoutOf gathers.
 * Nothing is kept between calls, so the same level and theme give the same list.
 */
#include "content/scenes/gameplay/world/LevelScenery.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

using engine::Color;
using engine::LookKind;
using engine::Vec3;

const Color kCarPaints[] = {{0.85f, 0.85f, 0.88f, 1}, {0.15f, 0.15f, 0.18f, 1},
                            {0.7f, 0.1f, 0.12f, 1},   {0.2f, 0.35f, 0.7f, 1},
                            {0.3f, 0.55f, 0.35f, 1},  {0.9f, 0.75f, 0.3f, 1}};

// A small, stable hash: the dressing must not draw from the game's random source, or props
// would change what a seeded run plays.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
    // The constants added to b and c keep a zero from dropping out of the mix. Unsigned arithmetic
    // wraps, which is intended here.
    uint32_t h =
        a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    // Folds the high bits into the low ones, which matter most to callers that take a remainder
    // such as h % 100.
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

// Tests a point against a turned rectangle grown by margin on every side, edges included. For an
// area 10 wide and 100 long at the origin with yaw 90, the point (40, 3) gives along = 40 and
// across = -3, so it is inside.
bool Inside(const Area& a, float x, float z, float margin) {
    const float yaw = a.yaw * engine::kDeg2Rad;
    const float dx = x - a.x, dz = z - a.z;
    // Into the area's own axes: its length runs along its heading.
    const float along = dx * std::sin(yaw) + dz * std::cos(yaw);
    const float across = dx * std::cos(yaw) - dz * std::sin(yaw);
    return std::fabs(across) <= a.width / 2 + margin && std::fabs(along) <= a.length / 2 + margin;
}

// The trunk of a tree, the post of a lamp: what stops a truck under a wider picture.
constexpr Vec3 kTrunk{0.3f, 1, 0.3f};

// Gives an item its look, size and solidity; position and yaw are left for the caller. Sizes run x
// across, y up and z along the item's heading.
SceneryItem Item(SceneryKind kind, int model) {
    SceneryItem it;
    switch (kind) {
        case SceneryKind::Tree:
            it = {"Tree", LookKind::Tree, model % 4, Color::White()};
            it.size = {4, 6, 4};
            it.solidShare = kTrunk;
            break;
        case SceneryKind::ParkedCar:
            // Only the paint index is wrapped, not the model: model 7 keeps its number and takes
            // paint 1. The unsigned cast keeps even a negative model within the table.
            it = {"ParkedCar", LookKind::ParkedCar, model,
                  kCarPaints[static_cast<size_t>(model) % std::size(kCarPaints)]};
            it.size = {1.9f, 1.5f, 4.4f};
            break;
        case SceneryKind::Prop:
            // The paint comes from the model number before it is wrapped: model 5 is drawn as
            // model 1 with paint 5.
            it = {"Prop", LookKind::Prop, model % 4,
                  kCarPaints[static_cast<size_t>(model) % std::size(kCarPaints)]};
            it.size = it.model == 1 ? Vec3{2.5f, 2.6f, 6.1f} : Vec3{2.4f, 1.5f, 2.4f};
            break;
        case SceneryKind::Fence:
            it = {"Fence", LookKind::Fence, 0, Color::White()};
            it.size = {0.3f, 1.2f, 11.0f};
            break;
        case SceneryKind::Lamp:
            it = {"StreetLamp", LookKind::StreetLight, 0, Color::White()};
            it.size = {0.5f, 7, 0.5f};
            break;
        case SceneryKind::Bollard:
            it = {"Bollard", LookKind::Prop, 2, Color::White()};
            it.size = {0.8f, 1.0f, 0.8f};
            break;
        case SceneryKind::Tuft:
            it = {"Decal", LookKind::Decal, 0, Color::White()};
            it.size = {1.6f, 0.05f, 1.6f};
            break;
        case SceneryKind::Puddle:
            it = {"Decal", LookKind::Decal, 1, Color::White()};
            it.size = {3.5f, 0.02f, 2.5f};
            break;
        case SceneryKind::RoadMark:
            it = {"Decal", LookKind::Decal, 2, Color::White()};
            it.size = {0.6f, 0.02f, 3.0f};
            break;
    }
    // The kind sets the default; LevelScenery replaces it with the entry's own flag for items the
    // level lists.
    it.solid = !DrivenOver(kind);
    return it;
}

// Three lists and not one, because Roadsides keeps a different distance from each.
struct Keepout {
    std::vector<Area> roads, solids, zones;
};

Keepout KeepoutOf(const LevelData& level) {
    Keepout k;
    k.roads = level.roads;
    for (const CityData& c : level.cities)
        for (const Area& b : c.blocks) k.solids.push_back(b);
    for (const Area& b : level.barriers) k.solids.push_back(b);
    for (const Area& cp : level.checkpoints) k.zones.push_back(cp);
    for (const JobData& j : level.jobs) k.zones.push_back(j.delivery);
    // A job level has a pickup, a coupling place and a waiting trailer in place of a goal. A
    // checkpoint level adds neither, as its checkpoints are already in the list.
    if (level.kind == LevelKind::Job) {
        k.zones.push_back(level.pickup);
        k.zones.push_back(CouplingArea(level));
        k.zones.push_back({level.trailer.x, level.trailer.z, 4, 14, level.trailer.yaw});
    } else if (level.kind != LevelKind::Checkpoints) {
        k.zones.push_back(level.goal);
    }
    // Added for every kind of level, so the start stays free and LevelBounds always has at least
    // one area to enclose.
    k.zones.push_back({level.start.x, level.start.z, 6, 12, level.start.yaw});
    return k;
}

// Trees, lamps, parked cars, props and fences along both sides of every road, each chosen by a
// hash of the road and the place along it, kept off the roads, buildings and mission stops.
void Roadsides(const LevelData& level, int theme, std::vector<SceneryItem>& out) {
    const Keepout keep = KeepoutOf(level);
    // Road ends are where roads meet: a rig swings wide there, so nothing solid stands near.
    std::vector<Vec3> ends;
    for (const Area& r : keep.roads) {
        const float yaw = r.yaw * engine::kDeg2Rad;
        const Vec3 half = Vec3{std::sin(yaw), 0, std::cos(yaw)} * (r.length / 2);
        ends.push_back(Vec3{r.x, 0, r.z} + half);
        ends.push_back(Vec3{r.x, 0, r.z} - half);
    }
    constexpr float kJunctionClear = 20.0f;
    // True when a spot is far enough from everything. Solids ask for 1.5 more than the margin and
    // zones for 2 more, and a tree with margin 2 must stand at least 22 from any road end.
    auto clear = [&](float x, float z, float margin) {
        for (const Area& r : keep.roads)
            if (Inside(r, x, z, margin)) return false;
        for (const Vec3& e : ends)
            if ((Vec3{x, 0, z} - e).Length() < kJunctionClear + margin) return false;
        for (const Area& s : keep.solids)
            if (Inside(s, x, z, margin + 1.5f)) return false;
        for (const Area& s : keep.zones)
            if (Inside(s, x, z, margin + 2.0f)) return false;
        return true;
    };
    // The seed depends on the theme and the number of roads, so adding one road changes what
    // stands beside all the others.
    const uint32_t seed =
        static_cast<uint32_t>(theme) * 131u + static_cast<uint32_t>(level.roads.size());
    int made = 0;
    constexpr int kMaxProps = 160;  // enough to line every road of a level, few enough to draw
    for (size_t k = 0; k < level.roads.size() && made < kMaxProps; ++k) {
        const Area& r = level.roads[k];
        const float yaw = r.yaw * engine::kDeg2Rad;
        const Vec3 along{std::sin(yaw), 0, std::cos(yaw)}, across{std::cos(yaw), 0, -std::sin(yaw)};
        const int steps = static_cast<int>(r.length / 13.0f);
        for (int s = 0; s <= steps && made < kMaxProps; ++s) {
            // Places lie 13 apart along the road, measured from its middle: a road 100 long has 7
            // steps and gets places from -43.5 to 47.5. Those near the ends still have to pass the
            // junction distance in clear.
            const float t = -r.length / 2 + 6.5f + 13.0f * static_cast<float>(s);
            for (int side = -1; side <= 1; side += 2) {
                // side + 2 gives 1 or 3, so the two sides hash differently and the cast never sees
                // a negative number.
                const uint32_t h = Hash(seed + static_cast<uint32_t>(k), static_cast<uint32_t>(s),
                                        static_cast<uint32_t>(side + 2));
                // The roll works as a percentage: below 16 a lamp, below 34 a car, below 50 a
                // prop, below 60 a fence, otherwise a tree. A branch its theme rules out falls
                // through to the next: theme 0 gets fences from 34 to 59, and theme 3 gets them
                // from 16 to 59 and grass up to 79.
                const int roll = static_cast<int>(h % 100);
                float off = r.width / 2 + 5.0f + static_cast<float>((h >> 8) % 40) * 0.1f;
                SceneryItem it = Item(SceneryKind::Tree, static_cast<int>((h >> 16) % 4));
                if (roll < 16) {
                    it = Item(SceneryKind::Lamp, 0);
                    off = r.width / 2 + 2.2f;
                } else if (roll < 34 && theme != 3) {
                    it = Item(SceneryKind::ParkedCar, static_cast<int>((h >> 20) % 6));
                    off = r.width / 2 + 3.4f;
                } else if (roll < 50 && (theme == 1 || theme == 2)) {
                    // Theme 2 picks model 1 or 2 and never 0, while theme 1 picks from 0 to 2.
                    const int model = theme == 2 ? 1 + static_cast<int>((h >> 12) % 2)
                                                 : static_cast<int>((h >> 12) % 3);
                    it = Item(SceneryKind::Prop, model);
                    // Painted from other bits of the hash, since Item would tie the paint to the
                    // model and so use few of the colours.
                    it.paint = kCarPaints[(h >> 22) % std::size(kCarPaints)];
                } else if (roll < 60) {
                    it = Item(SceneryKind::Fence, 0);
                    off = r.width / 2 + 7.5f;
                } else if (theme == 3 && roll < 80) {
                    // Open country beside a highway: only grass, driven over.
                    it = Item(SceneryKind::Tuft, 0);
                    off = r.width / 2 + 2.5f + static_cast<float>((h >> 8) % 30) * 0.1f;
                }
                const Vec3 p =
                    Vec3{r.x, 0, r.z} + along * t + across * (off * static_cast<float>(side));
                // A tree's margin of 2 is half its crown's width. Each offset above exceeds its
                // item's margin, so an item is not refused by the straight road it stands beside.
                const float margin = it.kind == LookKind::Tree ? 2.0f : 0.8f;
                // A refused place stays empty: nothing else is tried there, and it does not count
                // towards the cap.
                if (!clear(p.x, p.z, margin)) continue;
                it.x = p.x;
                it.z = p.z;
                // Items on the other side are turned half round, so both sides face the road in
                // the same way.
                it.yaw = r.yaw + (side < 0 ? 180.0f : 0.0f);
                out.push_back(it);
                ++made;
            }
        }
    }
}

// Grows an unturned box to hold a turned area. `any` tells whether the box holds something yet:
// the first corner replaces it, so a default box does not pull the origin in. An area 10 wide and
// 100 long with yaw 90 makes a box 100 wide and 10 long.
void Extend(Area& box, bool& any, const Area& a) {
    // The area's four corners, turned by its heading.
    const float yaw = a.yaw * engine::kDeg2Rad;
    const Vec3 along = Vec3{std::sin(yaw), 0, std::cos(yaw)} * (a.length / 2);
    const Vec3 across = Vec3{std::cos(yaw), 0, -std::sin(yaw)} * (a.width / 2);
    for (float u : {-1.0f, 1.0f})
        for (float w : {-1.0f, 1.0f}) {
            const Vec3 p = Vec3{a.x, 0, a.z} + along * u + across * w;
            if (!any) {
                box = {p.x, p.z, 0, 0, 0};
                any = true;
                continue;
            }
            const float x0 = std::min(box.x - box.width / 2, p.x);
            const float x1 = std::max(box.x + box.width / 2, p.x);
            const float z0 = std::min(box.z - box.length / 2, p.z);
            const float z1 = std::max(box.z + box.length / 2, p.z);
            box = {(x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0, 0};
        }
}

// The fence round the level in short lengths, so only the stretch in view is drawn.
void EdgeFence(const LevelData& level, std::vector<SceneryItem>& out) {
    const Area b = LevelBounds(level);
    constexpr float kPiece = 20;
    auto line = [&](float x0, float z0, float x1, float z1) {
        const float len = std::hypot(x1 - x0, z1 - z0);
        // Rounded up so that no piece is longer than kPiece: 50 gives 3 pieces of about 16.7. The
        // minimum of 1 avoids dividing by zero on a side without length.
        const int pieces = std::max(1, static_cast<int>(std::ceil(len / kPiece)));
        // x comes first because yaw 0 heads along z: a side running along x gets 90.
        const float yaw = std::atan2(x1 - x0, z1 - z0) * engine::kRad2Deg;
        for (int i = 0; i < pieces; ++i) {
            // Items are placed by their middle, so the first of 3 pieces sits at a sixth of the
            // side.
            const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(pieces);
            SceneryItem it = Item(SceneryKind::Fence, 0);
            it.name = "EdgeFence";
            it.size = {0.4f, 1.6f, len / static_cast<float>(pieces)};
            it.x = x0 + (x1 - x0) * t;
            it.z = z0 + (z1 - z0) * t;
            it.yaw = yaw;
            out.push_back(it);
        }
    };
    const float x0 = b.x - b.width / 2, x1 = b.x + b.width / 2;
    const float z0 = b.z - b.length / 2, z1 = b.z + b.length / 2;
    line(x0, z0, x0, z1);
    line(x1, z0, x1, z1);
    line(x0, z0, x1, z0);
    line(x0, z1, x1, z1);
}

}  // namespace

// Encloses roads, solids, zones, job routes and the level's listed scenery. The derived roadside
// items are not measured; the room added at the end is there for them.
Area LevelBounds(const LevelData& level) {
    Area box;
    bool any = false;
    const Keepout keep = KeepoutOf(level);
    for (const auto* list : {&keep.roads, &keep.solids, &keep.zones})
        for (const Area& a : *list) Extend(box, any, a);
    for (const JobData& j : level.jobs)
        for (const GroundPoint& p : j.route) Extend(box, any, {p.x, p.z, 1, 1, 0});
    for (const SceneryData& s : level.scenery) Extend(box, any, {s.x, s.z, 4, 4, 0});
    // Room beyond the outermost thing to turn a rig round, and for the roadside dressing.
    constexpr float kRoom = 30;
    // Twice the room, as the box keeps its centre and grows on both sides: an extent of 200
    // becomes 260.
    box.width += 2 * kRoom;
    box.length += 2 * kRoom;
    return box;
}

std::vector<SceneryItem> LevelScenery(const LevelData& level, int theme) {
    std::vector<SceneryItem> out;
    Roadsides(level, theme, out);
    for (const SceneryData& s : level.scenery) {
        SceneryItem it = Item(s.kind, s.model);
        it.x = s.x;
        it.z = s.z;
        it.yaw = s.yaw;
        it.solid = s.solid;
        out.push_back(it);
    }
    EdgeFence(level, out);
    // Runs last, over the finished list. The variant comes from the level's index and the place in
    // the list, so an item put in earlier changes the variants of those after it. The low bit
    // keeps it from being 0.
    for (size_t i = 0; i < out.size(); ++i)
        out[i].variant = Hash(static_cast<uint32_t>(level.index), static_cast<uint32_t>(i), 7) | 1u;
    return out;
}

}  // namespace content
