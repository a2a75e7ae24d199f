/*
 * Draws a top-down frame of the scene from an index that is rebuilt when the scene's version
 * changes. PassState is the way in to that shared index and to the frame's lists; Rebuild fills
 * the index by sorting active objects into still scenery and movers. CollectItems turns both into
 * plain shapes, pictured looks, minimap roads and texts, and DrawWorld paints them from the ground
 * up with the texts last. FrameWorld works out the centre and scale of the view that the drawing
 * takes. The lists are reused between frames, so they are emptied before they are filled.
 */
#include "frontend/WorldPass.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include "engine/Look.h"
#include "frontend/ui/UiTree.h"
#include "frontend/WorldIndex.h"
#include "frontend/art/WorldArt.h"

namespace frontend {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

constexpr Color kGround{0.27f, 0.36f, 0.24f, 1};
constexpr Color kGrid{1, 1, 1, 0.07f};
constexpr Color kZone{1.0f, 0.85f, 0.2f, 1};
constexpr Color kHeading{1, 1, 1, 0.85f};
// Belongs to a field of view of 60 degrees; FrameWorld scales it in proportion and falls back on
// it when the lens gives no usable size.
constexpr float kViewMetres = 60;  // world height on screen with a default lens
constexpr float kGridMetres = 10;

// An oriented box or ellipse on the ground, by its centre and half axes.
struct Shape {
    Vec3 centre;
    Vec3 halfX, halfZ;
    // When set, the half axes are the radii of an ellipse instead of half the sides of a box.
    bool round = false;
};

// The values are sort keys: lower layers are drawn first, so a layer's place in this list decides
// what it covers.
enum Layer { kScenery, kZones, kVehicles, kPlayer };

struct Item {
    int layer;
    // World height of the shape's centre. Within a layer the higher shape is drawn later, over the
    // lower one.
    float height;
    size_t order;
    Shape shape;
    Color fill;
    bool zone;
};

bool RoundMesh(const std::string& mesh) {
    return mesh == "sphere" || mesh == "cylinder" || mesh == "capsule" || mesh == "circle";
}

// Without a box the footprint is a unit square stretched by the object's scale. The scale's sign
// is dropped so a mirrored object keeps positive extents: size 2 at scale -3 gives a half axis of
// 3.
Shape BoxShape(engine::Transform& t, const engine::BoxCollider* box) {
    engine::Quat r = t.rotation();
    Vec3 s = t.lossyScale();
    Vec3 size = box ? box->size : Vec3{1, 1, 1};
    Shape out;
    out.centre = box ? t.TransformPoint(box->center) : t.position();
    out.halfX = r * Vec3{size.x * std::fabs(s.x) * 0.5f, 0, 0};
    out.halfZ = r * Vec3{0, 0, size.z * std::fabs(s.z) * 0.5f};
    return out;
}

Shape SphereShape(engine::Transform& t, const engine::SphereCollider& sphere) {
    Vec3 s = t.lossyScale();
    float radius = sphere.radius * std::max(std::fabs(s.x), std::fabs(s.z));
    Shape out;
    out.centre = t.TransformPoint(sphere.center);
    out.halfX = {radius, 0, 0};
    out.halfZ = {0, 0, radius};
    out.round = true;
    return out;
}

// A shape's outline as points on the screen, made where it is drawn (no list of its own).
struct Outline {
    static constexpr int kSegments = 28;
    // Room for the largest case: the centre, 28 points on the rim and the first rim point again.
    SDL_FPoint points[kSegments + 2];
    size_t count = 0;
    Outline(const Shape& s, const WorldView& v) {
        if (s.round) {
            points[count++] = v.Project(s.centre);
            for (int i = 0; i < kSegments; ++i) {
                float a = 2 * engine::kPi * static_cast<float>(i) / kSegments;
                points[count++] =
                    v.Project(s.centre + s.halfX * std::cos(a) + s.halfZ * std::sin(a));
            }
            points[count] = points[1];  // closes the fan
            ++count;
            return;
        }
        for (Vec3 p : {s.centre - s.halfX - s.halfZ, s.centre + s.halfX - s.halfZ,
                       s.centre + s.halfX + s.halfZ, s.centre - s.halfX + s.halfZ})
            points[count++] = v.Project(p);
    }
    // Both spans point into this object's own array, so the Outline has to outlive them. ring()
    // leaves out the centre and suits round shapes; a box has no centre point to skip.
    std::span<const SDL_FPoint> all() const { return {points, count}; }
    std::span<const SDL_FPoint> ring() const { return {points + 1, count - 1}; }
};

// The sum of the half axes is at least the distance to any corner, so nothing in sight is dropped,
// though a shape just outside may pass. For halves of 2 and 5 m it tests 7 m, where the corner is
// 5.4 m away.
bool OnScreen(const Shape& s, const WorldView& v) {
    SDL_FPoint c = v.Project(s.centre);
    float r = (s.halfX.Length() + s.halfZ.Length()) * v.pixelsPerMetre;
    return c.x + r >= 0 && c.x - r <= v.width && c.y + r >= 0 && c.y - r <= v.height;
}

void DrawShape(Painter& p, const Item& item, const WorldView& v) {
    const Outline outline(item.shape, v);
    const std::span<const SDL_FPoint> pts = outline.all();
    if (item.shape.round) {
        // The first point is the centre: fill as a fan, outline the ring.
        p.FillPolygon(pts, item.zone
                               ? Color{item.fill.r, item.fill.g, item.fill.b, item.fill.a * 0.3f}
                               : item.fill);
        if (item.zone)
            p.Polyline(outline.ring(), true,
                       {item.fill.r, item.fill.g, item.fill.b, item.fill.a * 0.9f});
        return;
    }
    if (item.zone) {
        p.FillPolygon(pts, {item.fill.r, item.fill.g, item.fill.b, item.fill.a * 0.3f});
        p.Polyline(pts, true, {item.fill.r, item.fill.g, item.fill.b, item.fill.a * 0.9f});
    } else {
        p.FillPolygon(pts, item.fill);
    }
}

// The meshes of the Player-tagged vehicle, trailers and other bodies are drawn over the zones
// they drive through; the roads and props under them.
int LayerOf(GameObject& o, const engine::Transform* player) {
    // Tested before the body, because a part of the driven vehicle may have a Rigidbody above it
    // too and would then land in the layer below.
    if (player && o.transform().IsChildOf(player)) return kPlayer;
    return o.GetComponentInParent<engine::Rigidbody>() ? kVehicles : kScenery;
}

// A thing without a variant of its own takes one from where it stands: its place, unlike its
// rank among the objects drawn, does not change when a menu opens over it.
uint32_t PlaceVariant(Vec3 p) {
    // Whole centimetres, so tiny float noise seldom changes the result. The clamp to a million
    // metres keeps the product at 1e8, within an int32, and the step through a signed type lets
    // negative places wrap into the hash.
    const auto cm = [](float v) {
        return std::isfinite(v) ? static_cast<uint32_t>(static_cast<int32_t>(
                                      std::lround(std::clamp(v, -1e6f, 1e6f) * 100)))
                                : 0u;
    };
    uint32_t h = cm(p.x) * 0x9E3779B1u ^ cm(p.z) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    // The low bit is forced on so the result is never 0, which LookOf reads as "no variant set".
    return (h ^ (h >> 12)) | 1u;
}

// A Look's footprint: its solid box (enabled or not: a truck on show has its box switched
// off), else its trigger box (a zone), else its scale.
LookItem LookOf(engine::Look& look, GameObject& o, size_t order) {
    engine::BoxCollider* solid = nullptr;
    engine::BoxCollider* trigger = nullptr;
    // With several boxes of one sort the last one visited is used.
    o.ForEachComponent<engine::BoxCollider>(
        [&](engine::BoxCollider& b) { (b.isTrigger ? trigger : solid) = &b; });
    Shape s = BoxShape(o.transform(), solid ? solid : trigger);
    LookItem it;
    it.look = &look;
    it.centre = s.centre;
    it.halfWidth = s.halfX.Length();
    it.halfLength = s.halfZ.Length();
    // An extent of zero would divide by zero, so such an axis keeps the direction LookItem starts
    // with.
    if (it.halfWidth > 0) it.right = s.halfX * (1 / it.halfWidth);
    if (it.halfLength > 0) it.forward = s.halfZ * (1 / it.halfLength);
    it.height = std::fabs(o.transform().lossyScale().y);
    it.order = order;
    it.variant = look.variant ? look.variant : PlaceVariant(o.transform().position());
    it.solid = solid && solid->enabled();
    return it;
}

// Scenery that stands still: no body moves it and it is not part of the driven vehicle. It is
// placed in the index once; everything else is looked at every frame.
bool StandsStill(const engine::Look& look, GameObject& o, const engine::Transform* player) {
    // A kind that is not listed counts as moving: it is measured again at each frame, which costs
    // time but cannot leave it drawn at an old place.
    switch (look.kind) {
        case engine::LookKind::Road:
        case engine::LookKind::Building:
        case engine::LookKind::Tree:
        case engine::LookKind::Fence:
        case engine::LookKind::ParkedCar:
        case engine::LookKind::Prop:
        case engine::LookKind::StreetLight:
        case engine::LookKind::Decal:
        case engine::LookKind::Office:
            break;
        default:
            return false;
    }
    if (player && o.transform().IsChildOf(player)) return false;
    return !o.GetComponentInParent<engine::Rigidbody>();
}

bool HasTriggerZone(GameObject& o) {
    return o.FindComponent<engine::Collider>(
               [](engine::Collider& c) { return c.enabled() && c.isTrigger; }) != nullptr;
}

// Walks the whole scene: only when it changed shape.
void Rebuild(engine::Runtime& rt, WorldIndex& index) {
    // Begin has to come first: it empties the lists filled below and records the version that
    // Stale compares with.
    index.Begin(rt);
    index.player = rt.FindWithTag("Player");
    const engine::Transform* playerT = index.player ? &index.player->transform() : nullptr;
    size_t order = 0;
    for (const auto& holder : rt.objects()) {
        GameObject& o = *holder;
        if (o.destroyed() || !o.activeInHierarchy()) continue;
        // Counted before any test of what the object shows, so scenery and movers share one
        // ranking that CollectItems can merge by.
        ++order;
        if (o.CompareTag("MainCamera")) index.cameras.push_back(&o);
        o.ForEachComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
            if (s.enabled()) index.sprites.push_back(&s);
        });
        const bool text = Enabled<engine::TextMesh>(o) != nullptr;
        if (auto* look = Enabled<engine::Look>(o)) {
            index.hasWorld = true;
            // A hidden look counts as still but is not added to the scenery. If the object has a
            // text it still becomes a mover, marked so that its text alone is looked at.
            const bool still =
                look->kind == engine::LookKind::Hidden || StandsStill(*look, o, playerT);
            if (look->kind != engine::LookKind::Hidden && still)
                index.AddScenery(LookOf(*look, o, order));
            if (!still || text) index.AddMover({&o, order, still});
            continue;
        }
        // Whether the mesh is visible is left to CollectItems, which asks at each frame.
        const bool drawn = text || Enabled<engine::MeshRenderer>(o) || HasTriggerZone(o);
        index.hasWorld |= drawn;
        if (drawn) index.AddMover({&o, order, false});
    }
}

// The lists a frame fills, kept with the index so their room is made once.
struct WorldPassState {
    WorldIndex index;
    std::vector<Item> items;
    std::vector<GameObject*> texts;
    std::vector<LookItem> looks, roads, moving;
    std::vector<uint32_t> shown;
};

WorldPassState& PassState(engine::Runtime& rt) {
    // The public functions below all come through here, so whichever is called first after a
    // change does the rebuild and the others find it done.
    auto& s = rt.State<WorldPassState>();
    if (s.index.Stale(rt)) Rebuild(rt, s.index);
    return s;
}

bool ByOrder(const LookItem& a, const LookItem& b) {
    return a.order < b.order;
}

// Movers are visited in rank order, which leaves s.moving sorted for the two merges at the end.
// Plain shapes are tested against the view here; moving looks are passed on whether in sight or
// not.
void CollectItems(WorldPassState& s, const WorldView& v) {
    s.items.clear();
    s.texts.clear();
    s.looks.clear();
    s.roads.clear();
    s.moving.clear();
    WorldIndex& index = s.index;
    const engine::Transform* playerT = index.player ? &index.player->transform() : nullptr;
    for (const WorldIndex::Mover& m : index.movers()) {
        GameObject& o = *m.object;
        // The object may have changed since the index was built, so its state is asked again.
        if (o.destroyed() || !o.activeInHierarchy()) continue;
        if (Enabled<engine::TextMesh>(o)) s.texts.push_back(&o);
        if (m.sceneryLook) continue;
        if (auto* look = Enabled<engine::Look>(o)) {
            if (look->kind == engine::LookKind::Hidden) continue;
            LookItem it = LookOf(*look, o, m.order);
            it.player = playerT && o.transform().IsChildOf(playerT);
            s.moving.push_back(it);
            continue;
        }
        auto* mesh = Enabled<engine::MeshRenderer>(o);
        if (mesh && !mesh->visible) mesh = nullptr;
        // The colour serves the trigger shapes as well: an object without a drawn mesh shows its
        // zone in kZone, one with a mesh in the mesh's colour times its material's.
        Color meshColor =
            mesh ? (mesh->material ? Multiply(mesh->color, mesh->material->color) : mesh->color)
                 : kZone;
        bool zone = false;
        o.ForEachComponent<engine::Collider>([&](engine::Collider& col) {
            if (!col.enabled() || !col.isTrigger) return;
            zone = true;
            Shape sh;
            // A trigger that is neither a sphere nor a box reaches BoxShape as null and gets the
            // footprint of the object's scale.
            if (auto* sphere = dynamic_cast<engine::SphereCollider*>(&col))
                sh = SphereShape(o.transform(), *sphere);
            else
                sh = BoxShape(o.transform(), dynamic_cast<engine::BoxCollider*>(&col));
            if (OnScreen(sh, v))
                s.items.push_back({kZones, sh.centre.y, m.order, sh, meshColor, true});
        });
        // An object with an enabled trigger is shown as its zone alone, even when that zone is off
        // screen; its mesh lent just the colour.
        if (zone || !mesh) continue;
        engine::BoxCollider* box = nullptr;
        o.ForEachComponent<engine::BoxCollider>([&](engine::BoxCollider& b) {
            if (!b.isTrigger) box = &b;
        });
        Shape sh = BoxShape(o.transform(), box);
        sh.round = RoundMesh(mesh->mesh);
        if (OnScreen(sh, v))
            s.items.push_back({LayerOf(o, playerT), sh.centre.y, m.order, sh, meshColor, false});
    }
    std::sort(s.items.begin(), s.items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.height != b.height) return a.height < b.height;
        return a.order < b.order;
    });
    // The scenery in sight, then the roads the minimap reaches, each in drawing order with what
    // moves.
    const auto& scenery = index.scenery();
    const float halfW = v.width * 0.5f / v.pixelsPerMetre,
                halfH = v.height * 0.5f / v.pixelsPerMetre;
    // Half the screen in metres to each side of the focus: 1280 pixels at 12 per metre reach 53.3
    // m left and right.
    index.Query(v.focus.x - halfW, v.focus.z - halfH, v.focus.x + halfW, v.focus.z + halfH,
                s.shown);
    // Merges two lists already in rank order, so nothing has to be sorted again: scenery ranked 2
    // and 7 with movers 1, 5 and 9 comes out as 1, 2, 5, 7, 9. The last loop adds the movers
    // ranked after the final piece of scenery.
    size_t next = 0;
    for (uint32_t i : s.shown) {
        const LookItem& it = scenery[i];
        for (; next < s.moving.size() && ByOrder(s.moving[next], it); ++next)
            s.looks.push_back(s.moving[next]);
        s.looks.push_back(it);
    }
    for (; next < s.moving.size(); ++next) s.looks.push_back(s.moving[next]);
    if (!index.player) return;  // no minimap without a driven vehicle
    const Vec3 me = index.player->transform().position();
    const float reach = WorldArt::kMapMetres;
    // This reuses s.shown, so the list for the view must be used up before this point.
    index.Query(me.x - reach, me.z - reach, me.x + reach, me.z + reach, s.shown);
    next = 0;
    for (uint32_t i : s.shown) {
        const LookItem& it = scenery[i];
        if (it.look->kind != engine::LookKind::Road) continue;
        // Movers of other kinds are stepped over but still advance `next`, which keeps the merge
        // in rank order.
        for (; next < s.moving.size() && ByOrder(s.moving[next], it); ++next)
            if (s.moving[next].look->kind == engine::LookKind::Road)
                s.roads.push_back(s.moving[next]);
        s.roads.push_back(it);
    }
    for (; next < s.moving.size(); ++next)
        if (s.moving[next].look->kind == engine::LookKind::Road) s.roads.push_back(s.moving[next]);
}

void DrawGrid(Painter& p, const WorldView& v) {
    // Doubled until lines are at least 8 pixels apart, so a far zoom does not fill the screen with
    // them: at 0.36 pixels per metre, 10 m becomes 40 m. The scale must be above zero or this
    // would not end.
    float spacing = kGridMetres;
    while (spacing * v.pixelsPerMetre < 8) spacing *= 2;
    float halfW = v.width * 0.5f / v.pixelsPerMetre, halfH = v.height * 0.5f / v.pixelsPerMetre;
    // Starting from a multiple of the spacing ties the lines to the world, so they slide past as
    // the focus moves instead of sticking to the screen.
    for (float x = std::floor((v.focus.x - halfW) / spacing) * spacing; x <= v.focus.x + halfW;
         x += spacing) {
        float sx = v.Project({x, 0, 0}).x;
        p.Line({sx, 0}, {sx, v.height}, kGrid);
    }
    for (float z = std::floor((v.focus.z - halfH) / spacing) * spacing; z <= v.focus.z + halfH;
         z += spacing) {
        float sy = v.Project({0, 0, z}).y;
        p.Line({0, sy}, {v.width, sy}, kGrid);
    }
}

// A pointer on the driven vehicle, so its heading reads even when its body is a plain box.
void DrawHeading(Painter& p, GameObject* player, const WorldView& v) {
    if (!player) return;
    engine::Transform& t = player->transform();
    Vec3 fwd = t.forward();
    // Flattened to the ground before it is normalised, so a slope does not shorten the pointer. A
    // vehicle pointing straight up or down has no heading to show.
    fwd.y = 0;
    fwd = fwd.Normalized();
    if (fwd.SqrLength() == 0) return;
    Vec3 right{fwd.z, 0, -fwd.x};
    // 2.5 m long, but not under 14 pixels: at 2 pixels per metre it grows to 7 m.
    float len = std::max(2.5f, 14.0f / v.pixelsPerMetre);
    Vec3 c = t.position();
    p.FillPolygon({v.Project(c + fwd * (len * 0.6f)),
                   v.Project(c - fwd * (len * 0.4f) + right * (len * 0.35f)),
                   v.Project(c - fwd * (len * 0.4f) - right * (len * 0.35f))},
                  kHeading);
}

void DrawWorldTexts(Painter& p, const std::vector<GameObject*>& texts, const WorldView& v) {
    for (GameObject* o : texts) {
        // CollectItems listed these objects because their TextMesh was enabled, so the pointer is
        // used without a test.
        auto* tm = Enabled<engine::TextMesh>(*o);
        float size =
            tm->characterSize * (tm->fontSize > 0 ? tm->fontSize / 13.0f : 1.0f) * v.pixelsPerMetre;
        // Written this way round so that NaN is skipped too.
        if (!(size > 0)) continue;
        size = std::max(size, 11.0f);  // a map label must stay readable when zoomed out
        SDL_FPoint c = v.Project(o->transform().position());
        // The width of the text is not known here, so a margin of a whole screen is kept on each
        // side for long labels whose middle is out of sight.
        if (c.x < -v.width || c.x > 2 * v.width || c.y < -v.height || c.y > 2 * v.height) continue;
        TextStyle style;
        style.size = static_cast<int>(std::min(size, 200.0f));
        style.alignment = engine::TextAnchor::MiddleCenter;
        style.wrap = false;
        // The large rectangle is centred on the point, so centred text lands on it without being
        // measured.
        p.Text(tm->text, style, {c.x - 1000, c.y - 300, 2000, 600}, tm->color);
    }
}

}  // namespace

engine::Camera* MainCamera(engine::Runtime& rt) {
    // The index lists the tagged cameras; whether one is enabled is asked at each call, so
    // switching between them takes effect at once.
    for (GameObject* o : PassState(rt).index.cameras)
        if (auto* c = Enabled<engine::Camera>(*o)) return c;
    return nullptr;
}

WorldView FrameWorld(engine::Runtime& rt) {
    WorldView v;
    v.width = static_cast<float>(rt.screen().width);
    v.height = static_cast<float>(rt.screen().height);
    const WorldIndex& index = PassState(rt).index;
    GameObject* focus = index.player;
    if (!focus && !index.cameras.empty()) focus = index.cameras.front();
    if (focus) v.focus = focus->transform().position();
    float metres = kViewMetres;
    engine::Camera* cam = MainCamera(rt);
    // A follow camera leads its vehicle: the view centres where it aims.
    if (auto* lead = cam ? cam->gameObject().GetComponent<engine::ViewFocus>() : nullptr;
        lead && lead->set && focus && focus != &cam->gameObject())
        v.focus = lead->point;
    if (cam) {
        if (cam->orthographic && cam->orthographicSize > 0)
            metres = 2 * cam->orthographicSize;
        else if (cam->fieldOfView > 0)
            metres = kViewMetres * cam->fieldOfView / 60.0f;
    }
    // Tested before the clamp, because std::clamp would let NaN through.
    if (!std::isfinite(metres)) metres = kViewMetres;
    metres = std::clamp(metres, 5.0f, 2000.0f);
    // A window without height gets a scale of 1, since later code divides by it.
    v.pixelsPerMetre = v.height > 0 ? v.height / metres : 1;
    return v;
}

bool HasWorld(engine::Runtime& rt) {
    return PassState(rt).index.hasWorld;
}

const WorldIndex& IndexedWorld(engine::Runtime& rt) {
    return PassState(rt).index;
}

void DrawWorld(engine::Runtime& rt, Painter& p, const WorldView& v, bool ground, WorldArt* art) {
    std::unique_ptr<WorldArt> local;
    if (!art) {
        local = std::make_unique<WorldArt>();
        art = local.get();
    }
    art->Begin(rt);
    WorldPassState& s = PassState(rt);
    // Comes before the baking, which needs s.moving filled for this frame.
    CollectItems(s, v);
    // The pictures of everything the scene holds are baked when it changes shape, not the first
    // time each comes into sight.
    if (art->bakedFor != s.index.version() || !art->baked) {
        WorldArt::BakeLooks(p, s.index.scenery());
        WorldArt::BakeLooks(p, s.moving);
        art->bakedFor = s.index.version();
        art->baked = true;
    }
    auto& items = s.items;
    auto& looks = s.looks;
    if (ground) {
        p.FillRect({0, 0, v.width, v.height}, looks.empty() ? kGround : art->ground());
        if (looks.empty()) DrawGrid(p, v);
    }
    art->DrawGround(p, v, looks);
    for (Item& item : items) {
        // Shading in place does not build up, as the items are made anew in each call.
        item.fill = art->Shade(item.fill);
        DrawShape(p, item, v);
    }
    // A heading pointer only where the driven vehicle is still a plain box.
    bool drawnPlayer = false;
    // Scenery is never part of the driven vehicle, so the flag can come from moving looks alone.
    for (const LookItem& it : looks) drawnPlayer |= it.player;
    if (!drawnPlayer) DrawHeading(p, s.index.player, v);
    art->DrawAbove(rt, p, v, looks, s.roads, s.index);
    DrawWorldTexts(p, s.texts, v);
}

}  // namespace frontend
