#include "game/ads/networks/iOSATTHandler.h"

#include "engine/Runtime.h"

namespace game {

iOSATTHandler& iOSATTHandler::Instance() {
    return engine::RT().State<iOSATTHandler>();
}

void iOSATTHandler::AppTrackingTransparencyCheckiOS() {
    if (engine::RT().app().platform != "iOS") return;
    // No consent framework exists off the device; the hook stays where the prompt belongs.
    engine::LogDebug("App Tracking Transparency request");
}

}  // namespace game
