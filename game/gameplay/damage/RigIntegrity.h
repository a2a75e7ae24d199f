#pragma once
// The rig's integrity points for one mission: how much of the load is still whole. They are the
// mission controller's target counters (its maxtarget and currenttarget), filled at set-up from
// the level, and a lost point runs the controller's target step, so losing the last one ends the
// mission in game over. Everything that shows or spends them goes through here and listens to
// OnChanged instead of reading the counters.
#include <vector>

#include "engine/Runtime.h"

namespace game {

class GamePlayController;

class RigIntegrity : public engine::Component {
public:
    engine::Ref<GamePlayController> controller;
    // Points of each level, by level index; a level without an entry gets `defaultPoints`.
    std::vector<int> levelPoints;
    int defaultPoints = 4;

    // Points still kept and the points the mission started with.
    int kept() const;
    int max() const;
    // One point lost to a hit. Does nothing once none are left or without a controller.
    void LosePoint();
    // A fresh load (the next job of a drive that goes on): every point back.
    void Restore();
    // (kept, max) after every change, the set-up's included.
    engine::Event<int, int>& OnChanged() { return changed_; }

    void Start() override;

private:
    engine::Event<int, int> changed_;
};

}  // namespace game
