#pragma once
// During play, brings up the countdown overlay that pauses the game for an ad: first after
// `firstAdShowingTime`, then every `AdShowingTime` seconds of game time. The in-play ads end
// with the mission: once one of its end screens shows, no countdown runs or starts.
#include <vector>

#include "engine/Runtime.h"

namespace game {

class GameplayADManager : public engine::Component {
public:
    engine::Template gameplayADTemplate;
    // Never in a mission's first five minutes, and at most once in a mission (the wait between
    // overlays is longer than any mission's clock).
    float firstAdShowingTime = 300;
    float AdShowingTime = 3600;
    // The mission's result, complete, fail and card screens.
    std::vector<engine::Ref<engine::GameObject>> endScreens;

    void Start() override;
    void Update() override;
    bool firstAdShownForTest() const { return firstAdShown; }
    bool ended() const { return ended_; }

private:
    engine::Routine Timer();
    void CreateOverlay();
    void EndWithTheMission();
    bool firstAdShown = false;
    bool ended_ = false;
    std::vector<engine::Ref<engine::GameObject>> overlays_;
};

}  // namespace game
