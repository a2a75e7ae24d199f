// The facade's creation step: the first facade of a process applies the frame settings and
// starts the ad system; any later one only becomes the static instance. A failure anywhere in
// the start-up leaves the game running without ads.
#include <exception>

#include "game/ads/AdInitializer.h"
#include "game/progress/store/PrefKeys.h"
#include "game/shell/KELDGameplaySettings.h"

namespace game {

void AdInitializer::Awake() {
    engine::LogDebug("****************** Advertisement Start ******************");
    auto& ads = AdsState::Get();
    ads.intance = this;
    if (ads.initialized) return;
    try {
        InitializeSettings();
    } catch (const std::exception& e) {
        engine::LogError("Error Initializing Ads");
        engine::LogDebug(e.what());
    } catch (...) {
        engine::LogError("Error Initializing Ads");
    }
}

void AdInitializer::InitializeSettings() {
    engine::LogDebug("Initializing Frame Rate");
    auto& rt = runtime();
    rt.quality().vSyncCount = KELDGameplaySettings::getvSyncType();
    rt.app().targetFrameRate = KELDGameplaySettings::getTargetFrameRate();
    rt.prefs().SetInt(PrefKeys::TotalLevels, KELDGameplaySettings::getTotalNoOfLevels());
}

}  // namespace game
