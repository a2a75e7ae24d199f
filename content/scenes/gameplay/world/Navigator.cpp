#include "content/scenes/gameplay/world/Navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Look.h"
#include "kits/traffic/LaneGraph.h"
#include "kits/vehicle/RoutePlanner.h"

namespace content {

namespace {
// A corner is behind the truck once it comes this close.
constexpr float kPassCorner = 12.0f;
// A truck this far from the way shown has taken a way of its own: the way is planned again from
// where it is, at most once a second.
constexpr float kOffTheWay = 25.0f;
constexpr double kReplanAfter = 1.0;

float FlatDistance(engine::Vec3 p, engine::Vec3 a, engine::Vec3 b) {
    return kits::traffic::DistanceToSegment({p.x, p.z}, {a.x, a.z}, {b.x, b.z});
}

// How far `me` is from the way from `from` through the corners to the target.
float OffTheWay(const engine::Guidance& guide, engine::Vec3 from, engine::Vec3 me) {
    engine::Vec3 last = from;
    float nearest = std::numeric_limits<float>::infinity();
    for (const engine::Vec3& corner : guide.route) {
        nearest = std::min(nearest, FlatDistance(me, last, corner));
        last = corner;
    }
    return std::min(nearest, FlatDistance(me, last, guide.target));
}
}  // namespace

engine::GameObject* Navigator::Next() const {
    for (const auto& ref : stops)
        if (auto* o = ref.get(); o && o->activeInHierarchy() && !o->destroyed()) return o;
    return nullptr;
}

void Navigator::Update() {
    auto& rt = runtime();
    auto& guide = rt.State<engine::Guidance>();
    auto* c = controller.get();
    auto* vehicle = c ? c->PlayerVehicle() : nullptr;
    engine::GameObject* next = Next();
    if (!vehicle || !next) {
        guide.set = false;
        leading_ = nullptr;
        return;
    }
    const engine::Vec3 me = vehicle->transform().position();
    const double now = rt.time().time;
    const bool strayed =
        now - plannedAt_ >= kReplanAfter && OffTheWay(guide, from_, me) > kOffTheWay;
    if (next != leading_.get() || strayed) {
        leading_ = next;
        from_ = me;
        plannedAt_ = now;
        guide.target = next->transform().position();
        engine::Vec3 facing = vehicle->transform().forward();
        facing.y = 0;
        guide.route = rt.State<kits::RoutePlanner>().Plan(me, facing.Normalized(), guide.target);
        guide.passed = 0;
    }
    guide.set = true;
    while (guide.passed < guide.route.size()) {
        engine::Vec3 d = guide.route[guide.passed] - me;
        d.y = 0;
        if (d.Length() > kPassCorner) break;
        ++guide.passed;
    }
}

void Navigator::OnDestroy() {
    auto& guide = runtime().State<engine::Guidance>();
    guide = engine::Guidance{};
}

}  // namespace content
