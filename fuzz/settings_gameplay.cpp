// The settings asset "GameplaySettings" (products, frame rate, daily rewards) as the shell reads
// it, and the values the game then asks it for.
#include "fuzz/FuzzSupport.h"

#include <nlohmann/json.hpp>
#include "game/shell/KELDGameplaySettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& root = fuzz::FreshScratch();
    fuzz::Put(root / "settings" / "GameplaySettings.json", data, size);
    engine::RuntimeOptions options;
    options.assetsRoot = root.string();
    engine::Runtime rt(options);
    game::KELDGameplaySettings::Instance();
    game::KELDGameplaySettings::getMAIN_MENU_NAME();
    game::KELDGameplaySettings::getButtonsTypeInLevelSelectionIndex();
    return 0;
}
