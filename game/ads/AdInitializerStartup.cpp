#include "game/ads/AdInitializer.h"

namespace game {

void AdInitializer::Awake() {
    AdsState::Get().intance = this;
}

void AdInitializer::InitializeSettings() {}

}  // namespace game
