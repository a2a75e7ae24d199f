#pragma once
// The direction icon of a map point: while the target is far it sits at a fixed distance from
// the vehicle on the line to the target; near targets show their own icon instead.
#include "engine/Runtime.h"

namespace game {

class MidPoint : public engine::Component {
public:
    engine::Ref<engine::GameObject> Player;    // the vehicle, found by tag
    engine::Ref<engine::GameObject> MapPoint;  // the target, set by its map point
    float Distance = 15;                       // radius at which the icon is held
    engine::Ref<engine::SpriteRenderer> Image;
    engine::Ref<engine::SpriteRenderer> MapPointImage;

    void Start() override;
    void Update() override;

    // A + x times the unit vector from A to B; A itself when the two (nearly) coincide.
    static engine::Vec3 LerpByDistance(engine::Vec3 A, engine::Vec3 B, float x);
};

}  // namespace game
