#include "frontend/WorldPass.h"

#include <algorithm>
#include <cmath>

#include "engine/Look.h"
#include "frontend/ui/UiTree.h"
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
constexpr float kViewMetres = 60;  // world height on screen with a default lens
constexpr float kGridMetres = 10;

// An oriented box or ellipse on the ground, by its centre and half axes.
struct Shape {
    Vec3 centre;
    Vec3 halfX, halfZ;
    bool round = false;
};

enum Layer { kScenery, kZones, kVehicles, kPlayer };

struct Item {
    int layer;
    float height;
    size_t order;
    Shape shape;
    Color fill;
    bool zone;
};

bool RoundMesh(const std::string& mesh) {
    return mesh == "sphere" || mesh == "cylinder" || mesh == "capsule" || mesh == "circle";
}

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

std::vector<SDL_FPoint> Outline(const Shape& s, const WorldView& v) {
    std::vector<SDL_FPoint> pts;
    if (s.round) {
        constexpr int kSegments = 28;
        pts.reserve(kSegments + 1);
        pts.push_back(v.Project(s.centre));
        for (int i = 0; i < kSegments; ++i) {
            float a = 2 * engine::kPi * static_cast<float>(i) / kSegments;
            pts.push_back(v.Project(s.centre + s.halfX * std::cos(a) + s.halfZ * std::sin(a)));
        }
        pts.push_back(pts[1]);  // closes the fan
        return pts;
    }
    for (Vec3 p : {s.centre - s.halfX - s.halfZ, s.centre + s.halfX - s.halfZ,
                   s.centre + s.halfX + s.halfZ, s.centre - s.halfX + s.halfZ})
        pts.push_back(v.Project(p));
    return pts;
}

bool OnScreen(const Shape& s, const WorldView& v) {
    SDL_FPoint c = v.Project(s.centre);
    float r = (s.halfX.Length() + s.halfZ.Length()) * v.pixelsPerMetre;
    return c.x + r >= 0 && c.x - r <= v.width && c.y + r >= 0 && c.y - r <= v.height;
}

void DrawShape(Painter& p, const Item& item, const WorldView& v) {
    std::vector<SDL_FPoint> pts = Outline(item.shape, v);
    if (item.shape.round) {
        // The first point is the centre: fill as a fan, outline the ring.
        p.FillPolygon(pts, item.zone
                               ? Color{item.fill.r, item.fill.g, item.fill.b, item.fill.a * 0.3f}
                               : item.fill);
        if (item.zone) {
            pts.erase(pts.begin());
            p.Polyline(pts, true, {item.fill.r, item.fill.g, item.fill.b, item.fill.a * 0.9f});
        }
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
    if (player && o.transform().IsChildOf(player)) return kPlayer;
    return o.GetComponentInParent<engine::Rigidbody>() ? kVehicles : kScenery;
}

// A thing without a variant of its own takes one from where it stands: its place, unlike its
// rank among the objects drawn, does not change when a menu opens over it.
uint32_t PlaceVariant(Vec3 p) {
    const auto cm = [](float v) {
        return std::isfinite(v) ? static_cast<uint32_t>(static_cast<int32_t>(
                                      std::lround(std::clamp(v, -1e6f, 1e6f) * 100)))
                                : 0u;
    };
    uint32_t h = cm(p.x) * 0x9E3779B1u ^ cm(p.z) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    return (h ^ (h >> 12)) | 1u;
}

// A Look's footprint: its solid box (enabled or not: a truck on show has its box switched
// off), else its trigger box (a zone), else its scale.
LookItem LookOf(engine::Look& look, GameObject& o, size_t order) {
    engine::BoxCollider* solid = nullptr;
    engine::BoxCollider* trigger = nullptr;
    for (auto* b : o.GetComponents<engine::BoxCollider>()) (b->isTrigger ? trigger : solid) = b;
    Shape s = BoxShape(o.transform(), solid ? solid : trigger);
    LookItem it;
    it.look = &look;
    it.centre = s.centre;
    it.halfWidth = s.halfX.Length();
    it.halfLength = s.halfZ.Length();
    if (it.halfWidth > 0) it.right = s.halfX * (1 / it.halfWidth);
    if (it.halfLength > 0) it.forward = s.halfZ * (1 / it.halfLength);
    it.height = std::fabs(o.transform().lossyScale().y);
    it.order = order;
    it.variant = look.variant ? look.variant : PlaceVariant(o.transform().position());
    it.solid = solid && solid->enabled();
    return it;
}

void CollectItems(engine::Runtime& rt, const WorldView& v, std::vector<Item>& items,
                  std::vector<GameObject*>& texts, std::vector<LookItem>& looks,
                  std::vector<LookItem>& roads) {
    GameObject* player = rt.FindWithTag("Player");
    const engine::Transform* playerT = player ? &player->transform() : nullptr;
    size_t order = 0;
    for (const auto& holder : rt.objects()) {
        GameObject& o = *holder;
        if (o.destroyed() || !o.activeInHierarchy()) continue;
        ++order;
        if (Enabled<engine::TextMesh>(o)) texts.push_back(&o);
        if (auto* look = Enabled<engine::Look>(o)) {
            if (look->kind == engine::LookKind::Hidden) continue;
            LookItem it = LookOf(*look, o, order);
            it.player = playerT && o.transform().IsChildOf(playerT);
            if (look->kind == engine::LookKind::Road) roads.push_back(it);
            looks.push_back(it);
            continue;
        }
        auto* mesh = Enabled<engine::MeshRenderer>(o);
        if (mesh && !mesh->visible) mesh = nullptr;
        Color meshColor =
            mesh ? (mesh->material ? Multiply(mesh->color, mesh->material->color) : mesh->color)
                 : kZone;
        bool zone = false;
        for (auto* col : o.GetComponents<engine::Collider>()) {
            if (!col->enabled() || !col->isTrigger) continue;
            zone = true;
            Shape s;
            if (auto* sphere = dynamic_cast<engine::SphereCollider*>(col))
                s = SphereShape(o.transform(), *sphere);
            else
                s = BoxShape(o.transform(), dynamic_cast<engine::BoxCollider*>(col));
            if (OnScreen(s, v)) items.push_back({kZones, s.centre.y, order, s, meshColor, true});
        }
        if (zone || !mesh) continue;
        engine::BoxCollider* box = nullptr;
        for (auto* b : o.GetComponents<engine::BoxCollider>())
            if (!b->isTrigger) box = b;
        Shape s = BoxShape(o.transform(), box);
        s.round = RoundMesh(mesh->mesh);
        if (OnScreen(s, v))
            items.push_back({LayerOf(o, playerT), s.centre.y, order, s, meshColor, false});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.height != b.height) return a.height < b.height;
        return a.order < b.order;
    });
}

void DrawGrid(Painter& p, const WorldView& v) {
    float spacing = kGridMetres;
    while (spacing * v.pixelsPerMetre < 8) spacing *= 2;
    float halfW = v.width * 0.5f / v.pixelsPerMetre, halfH = v.height * 0.5f / v.pixelsPerMetre;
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
void DrawHeading(Painter& p, engine::Runtime& rt, const WorldView& v) {
    GameObject* player = rt.FindWithTag("Player");
    if (!player) return;
    engine::Transform& t = player->transform();
    Vec3 fwd = t.forward();
    fwd.y = 0;
    fwd = fwd.Normalized();
    if (fwd.SqrLength() == 0) return;
    Vec3 right{fwd.z, 0, -fwd.x};
    float len = std::max(2.5f, 14.0f / v.pixelsPerMetre);
    Vec3 c = t.position();
    p.FillPolygon({v.Project(c + fwd * (len * 0.6f)),
                   v.Project(c - fwd * (len * 0.4f) + right * (len * 0.35f)),
                   v.Project(c - fwd * (len * 0.4f) - right * (len * 0.35f))},
                  kHeading);
}

void DrawWorldTexts(Painter& p, const std::vector<GameObject*>& texts, const WorldView& v) {
    for (GameObject* o : texts) {
        auto* tm = Enabled<engine::TextMesh>(*o);
        float size =
            tm->characterSize * (tm->fontSize > 0 ? tm->fontSize / 13.0f : 1.0f) * v.pixelsPerMetre;
        if (!(size > 0)) continue;
        size = std::max(size, 11.0f);  // a map label must stay readable when zoomed out
        SDL_FPoint c = v.Project(o->transform().position());
        if (c.x < -v.width || c.x > 2 * v.width || c.y < -v.height || c.y > 2 * v.height) continue;
        TextStyle style;
        style.size = static_cast<int>(std::min(size, 200.0f));
        style.alignment = engine::TextAnchor::MiddleCenter;
        style.wrap = false;
        p.Text(tm->text, style, {c.x - 1000, c.y - 300, 2000, 600}, tm->color);
    }
}

engine::Camera* MainCamera(engine::Runtime& rt) {
    for (GameObject* o : rt.FindGameObjectsWithTag("MainCamera"))
        if (auto* c = Enabled<engine::Camera>(*o)) return c;
    return nullptr;
}

}  // namespace

WorldView FrameWorld(engine::Runtime& rt) {
    WorldView v;
    v.width = static_cast<float>(rt.screen().width);
    v.height = static_cast<float>(rt.screen().height);
    GameObject* focus = rt.FindWithTag("Player");
    if (!focus) focus = rt.FindWithTag("MainCamera");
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
    if (!std::isfinite(metres)) metres = kViewMetres;
    metres = std::clamp(metres, 5.0f, 2000.0f);
    v.pixelsPerMetre = v.height > 0 ? v.height / metres : 1;
    return v;
}

bool HasWorld(engine::Runtime& rt) {
    for (const auto& holder : rt.objects()) {
        GameObject& o = *holder;
        if (o.destroyed() || !o.activeInHierarchy()) continue;
        if (Enabled<engine::MeshRenderer>(o) || Enabled<engine::TextMesh>(o) ||
            Enabled<engine::Look>(o))
            return true;
        for (auto* c : o.GetComponents<engine::Collider>())
            if (c->enabled() && c->isTrigger) return true;
    }
    return false;
}

void DrawWorld(engine::Runtime& rt, Painter& p, const WorldView& v, bool ground, WorldArt* art) {
    WorldArt local;
    if (!art) art = &local;
    art->Begin(rt);
    std::vector<Item> items;
    std::vector<GameObject*> texts;
    std::vector<LookItem> looks, roads;
    CollectItems(rt, v, items, texts, looks, roads);
    if (ground) {
        p.FillRect({0, 0, v.width, v.height}, looks.empty() ? kGround : art->ground());
        if (looks.empty()) DrawGrid(p, v);
    }
    art->DrawGround(p, v, looks);
    for (Item& item : items) {
        item.fill = art->Shade(item.fill);
        DrawShape(p, item, v);
    }
    // A heading pointer only where the driven vehicle is still a plain box.
    bool drawnPlayer = false;
    for (const LookItem& it : looks) drawnPlayer |= it.player;
    if (!drawnPlayer) DrawHeading(p, rt, v);
    art->DrawAbove(rt, p, v, looks, roads);
    DrawWorldTexts(p, texts, v);
}

}  // namespace frontend
