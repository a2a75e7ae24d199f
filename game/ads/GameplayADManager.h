#pragma once
// During play, brings up the countdown overlay that pauses the game for an ad: first after
// `firstAdShowingTime`, then every `AdShowingTime` seconds of game time.
#include "engine/Runtime.h"

namespace game {

class GameplayADManager : public engine::Component {
public:
    engine::Template gameplayADTemplate;
    float firstAdShowingTime = 120;
    float AdShowingTime = 180;

    void Start() override;
    bool firstAdShownForTest() const { return firstAdShown; }

private:
    engine::Routine Timer();
    void CreateOverlay();
    bool firstAdShown = false;
};

}  // namespace game
