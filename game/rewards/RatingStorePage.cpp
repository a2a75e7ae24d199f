/*
 * Opens the app's Play Store page, found by its identifier.
 */
#include "game/rewards/RatingStorePage.h"

#include "engine/Runtime.h"

namespace game {

void OpenAppStorePage() {
    auto& app = engine::RT().app();
    app.OpenURL("market://details?id=" + app.identifier);
}

}  // namespace game
