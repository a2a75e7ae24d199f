#pragma once
// The lines of an end screen that say what the drive did to the load: the integrity points kept
// and the coins the damage cost, read from the rig's integrity when the screen comes up.
#include "engine/Runtime.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/damage/RigIntegrity.h"

namespace content {

class DamageReport : public engine::Component {
public:
    engine::Ref<game::GamePlayController> controller;
    engine::Ref<game::RigIntegrity> integrity;
    engine::Ref<engine::Text> kept, cost;

    // What a whole load pays and what this one pays: a job pays its price scaled by the points
    // kept, every other mission 200 scaled the same way.
    int FullPay() const;
    int Pay() const;

    void OnEnable() override;
};

}  // namespace content
