#pragma once
// Hides a part of the scenery when anything enters the zone.
#include "engine/Runtime.h"

namespace game {

class DeactivateCity : public engine::Component {
public:
    engine::Ref<engine::GameObject> city;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
