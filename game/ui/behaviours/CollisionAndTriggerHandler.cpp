/*
 * Filters physics contacts by tag and forwards them to events, with a separate armed flag for
 * triggers and for collisions. A forwarded contact clears its flag, and a delayed call by name
 * sets it again after 3 seconds. Both flags start false, so nothing is relayed until a flag is
 * set.
 */
#include "game/ui/behaviours/CollisionAndTriggerHandler.h"

namespace game {

void CollisionAndTriggerHandler::OnTriggerEnter(engine::Collider& other) {
    if (!isTriggerToBeCalled || !other.gameObject().CompareTag(comparingTag)) return;
    engine::LogDebug("Trigger Called");
    // Cleared before the listeners run, so a further entry that they cause is already ignored.
    isTriggerToBeCalled = false;
    Invoke("resetTriggerBool", 3);
    triggerCallBack.Invoke();
    if (isDestroyAfterTrigger) runtime().Destroy(this);
}

void CollisionAndTriggerHandler::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!isCollisionToBeCalled || !other || !other->CompareTag(comparingTag)) return;
    engine::LogDebug("Collision called");
    isCollisionToBeCalled = false;
    collisionCallBack.Invoke();
    Invoke("resetColliderBool", 3);
    if (isDestroyAfterCollision) runtime().Destroy(this);
}

const engine::OperationTable* CollisionAndTriggerHandler::Operations() const {
    using C = CollisionAndTriggerHandler;
    static const auto table = engine::OperationTable()
                                  .Add("resetTriggerBool", &C::resetTriggerBool)
                                  .Add("resetColliderBool", &C::resetColliderBool);
    return &table;
}

}  // namespace game
