#pragma once
// A pump on the way: while the driven truck stands in it, the tank fills at `litresPerSecond`.
// It ends nothing and holds nothing; a level's goal station is FuelFilling.
#include "engine/Runtime.h"

namespace game {

class RigSupplies;

class RefillPump : public engine::Component {
public:
    float litresPerSecond = 25.0f;
    engine::Ref<RigSupplies> supplies;  // found by type when left unset

    bool filling() const { return inside_ > 0; }

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void FixedUpdate() override;
    void OnDisable() override { inside_ = 0; }

private:
    int inside_ = 0;
    bool announced_ = false;
};

}  // namespace game
