/*
 * Applies the chosen display setting to the banner through the ad facade, each time the named
 * operation is called.
 */
#include "game/ads/timing/BannerDisplayManager.h"

#include "game/ads/AdInitializer.h"

namespace game {

void BannerDisplayManager::RefreshBannerDisplay() {
    // Any value other than Show hides the banner.
    if (Display == BannerDisplay::Show)
        AdInitializer::ShowBannerView();
    else
        AdInitializer::HideBannerView();
}

const engine::OperationTable* BannerDisplayManager::Operations() const {
    static const auto table = engine::OperationTable().Add(
        "RefreshBannerDisplay", &BannerDisplayManager::RefreshBannerDisplay);
    return &table;
}

}  // namespace game
