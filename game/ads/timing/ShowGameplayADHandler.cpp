/*
 * Each enabling refills the counter and starts a coroutine that takes frame time off it, redraws
 * the label and the fill, and calls ShowAd one frame after it runs out.
 */
#include "game/ads/timing/ShowGameplayADHandler.h"

#include <cmath>

#include "game/ads/AdCrossCalls.h"
#include "game/ads/AdInitializer.h"

namespace game {

void ShowGameplayADHandler::OnEnable() {
    currentTime = countdownTime;
    StartCoroutine(Countdown());
}

engine::Routine ShowGameplayADHandler::Countdown() {
    while (currentTime > 0) {
        co_await engine::NextFrame();
        currentTime -= runtime().time().deltaTime;
        // Rounded up, so 4.2 seconds left reads 5, and 0 appears only once the time is up.
        if (auto* t = timerText.get())
            t->text = std::to_string(static_cast<int>(std::ceil(std::max(0.0f, currentTime))));
        if (auto* f = fillImage.get())
            f->set_fillAmount(countdownTime > 0 ? currentTime / countdownTime : 0);
    }
    co_await engine::NextFrame();
    ShowAd();
}

void ShowGameplayADHandler::ShowAd() {
    AdInitializer::ShowGamePausedAdd();
    adcalls::PressGameplayPause();
    runtime().Destroy(&gameObject());
    engine::LogRoutineError("Showing Ad In Gameplay !!!");
}

}  // namespace game
