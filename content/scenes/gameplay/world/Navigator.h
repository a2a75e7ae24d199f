#pragma once
// Points the way to the mission's next stop: of the stops in the order a mission meets them (the
// jobs yard, the trailer, the delivery bays, the parking bay, the pump, the checkpoints), the first
// one that is there and switched on is the next target. When the target changes it plans the
// way by road (RoutePlanner) and hands both to the front end (engine::Guidance); as the truck
// passes the corners of the way they are counted off, and a truck that leaves the way shown gets
// a new one from where it is.
#include <vector>

#include "engine/Runtime.h"
#include "game/gameplay/GamePlayController.h"

namespace content {

class Navigator : public engine::Component {
public:
    engine::Ref<game::GamePlayController> controller;
    // Every level's stops, in mission order; the levels not played are gone by the first frame.
    std::vector<engine::Ref<engine::GameObject>> stops;

    // The stop the guidance leads to now, or nullptr.
    engine::GameObject* Next() const;

    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> leading_;
    engine::Vec3 from_{};  // where the way shown was planned from
    double plannedAt_ = 0;
};

}  // namespace content
