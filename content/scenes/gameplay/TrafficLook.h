#pragma once
// Shows a traffic vehicle's driving on its Look: brake lamps, the indicator before a turn, and
// headlights when the level is played in the dark.
#include "engine/Look.h"
#include "engine/Runtime.h"

namespace content {

class TrafficLook : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Look> look_;
};

}  // namespace content
