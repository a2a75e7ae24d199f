#pragma once
// Shows a part of the scenery when anything enters the zone; paired with DeactivateCity along a
// road, the city ahead loads and the one behind unloads.
#include "engine/Runtime.h"

namespace game {

class ActivateCity : public engine::Component {
public:
    engine::Ref<engine::GameObject> city;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
