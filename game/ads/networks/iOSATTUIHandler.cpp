/*
 * Exposes one operation by name through a table that is built on first use and shared by all
 * instances; the operation only obtains the hook object.
 */
#include "game/ads/networks/iOSATTUIHandler.h"

#include "game/ads/networks/iOSATTHandler.h"

namespace game {

void iOSATTUIHandler::AppTrackingTransparencyCheckiOS() {
    (void)iOSATTHandler::Instance();
}

const engine::OperationTable* iOSATTUIHandler::Operations() const {
    static const auto table = engine::OperationTable().Add(
        "AppTrackingTransparencyCheckiOS", &iOSATTUIHandler::AppTrackingTransparencyCheckiOS);
    return &table;
}

}  // namespace game
