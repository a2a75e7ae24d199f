#pragma once
// Relays trigger entries and collisions with objects of one tag to listeners, at most once per
// 3 seconds each, and can remove itself after the first.
#include <string>

#include "engine/Runtime.h"

namespace game {

class CollisionAndTriggerHandler : public engine::Component {
public:
    std::string comparingTag = "Player";
    bool isCollisionToBeCalled = false;
    bool isDestroyAfterCollision = false;
    engine::Event<> collisionCallBack;
    bool isTriggerToBeCalled = false;
    bool isDestroyAfterTrigger = false;
    engine::Event<> triggerCallBack;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void resetTriggerBool() { isTriggerToBeCalled = true; }
    void resetColliderBool() { isCollisionToBeCalled = true; }
    const engine::OperationTable* Operations() const override;
};

}  // namespace game
