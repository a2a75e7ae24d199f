#pragma once
// The countdown overlay before an in-play ad: counts down on game time, then asks for the pause
// ad, presses the gameplay pause and removes itself.
#include "engine/Runtime.h"

namespace game {

class ShowGameplayADHandler : public engine::Component {
public:
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> timerText;
    float countdownTime = 5;

    void OnEnable() override;
    float remaining() const { return currentTime; }

private:
    engine::Routine Countdown();
    void ShowAd();
    float currentTime = 0;
};

}  // namespace game
