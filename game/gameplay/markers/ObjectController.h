#pragma once
// One checkpoint of a chain: the vehicle passing it switches on the next one (or, at the last,
// completes the mission), counts, and the checkpoint removes itself.
#include "engine/Runtime.h"

namespace game {

class ObjectsHander;

class ObjectController : public engine::Component {
public:
    engine::Ref<engine::GameObject> NextObject;
    engine::Ref<engine::GameObject> TruckGamePlayHandler;  // the mission controller's object
    bool isFinalObj = false;
    engine::Ref<ObjectsHander> objHandler;

    // Only colliders tagged "Car Collider" count.
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool passed_ = false;
};

}  // namespace game
