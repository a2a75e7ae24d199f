#include "content/scenes/gameplay/world/Navigator.h"

#include <cmath>

#include "engine/Look.h"
#include "kits/vehicle/RoutePlanner.h"

namespace content {

namespace {
// A corner is behind the truck once it comes this close.
constexpr float kPassCorner = 12.0f;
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
    if (next != leading_.get()) {
        leading_ = next;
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
