/*
 * Returns the AdsState the current runtime holds, shared by its callers.
 */
#include "game/ads/AdsState.h"

#include "engine/Runtime.h"

namespace game {

AdsState& AdsState::Get() {
    return engine::RT().State<AdsState>();
}

}  // namespace game
