#pragma once
// A barrier that stays open while something stands in its zone.
#include "engine/Runtime.h"

namespace game {

class BarrierController : public engine::Component {
public:
    engine::Ref<engine::GameObject> Barrier;  // animator with the bools "Open" and "Close"

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Set(bool open);
};

}  // namespace game
