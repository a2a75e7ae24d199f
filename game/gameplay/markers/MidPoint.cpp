#include "game/gameplay/markers/MidPoint.h"

#include <cmath>

#include "kits/vehicle/VehicleTags.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::SpriteRenderer>& r, bool shown) {
    if (auto* s = r.get()) s->set_enabled(shown);
}
}  // namespace

engine::Vec3 MidPoint::LerpByDistance(engine::Vec3 A, engine::Vec3 B, float x) {
    const engine::Vec3 d = B - A;
    const float length = d.Length();
    if (!(length > 0.00001f)) return A;
    return A + (d / length) * x;
}

void MidPoint::Start() {
    // Its map point sets the vehicle; an icon placed on its own finds it once.
    if (!Player) Player = runtime().FindWithTag(kits::kPlayerTag);
    Image = gameObject().GetComponent<engine::SpriteRenderer>();
    if (auto* target = MapPoint.get())
        MapPointImage = target->GetComponent<engine::SpriteRenderer>();
}

void MidPoint::Update() {
    auto* target = MapPoint.get();
    auto* vehicle = Player.get();
    if (!target || !vehicle) return;
    const engine::Vec3 from = vehicle->transform().position();
    const engine::Vec3 to = target->transform().position();
    transform().set_position(LerpByDistance(from, to, Distance));
    // The full 3D distance: a target high above the road counts as far.
    const bool near = engine::Vec3::Distance(from, to) < Distance;
    Show(Image, !near);
    Show(MapPointImage, near);
}

}  // namespace game
