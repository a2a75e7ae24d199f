// The settings asset "StoreLinks" as the store buttons read it.
#include "fuzz/FuzzSupport.h"

#include <nlohmann/json.hpp>
#include "game/progress/selection/panels/StoreLinks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& root = fuzz::FreshScratch();
    fuzz::Put(root / "settings" / "StoreLinks.json", data, size);
    engine::RuntimeOptions options;
    options.assetsRoot = root.string();
    engine::Runtime rt(options);
    game::StoreLinks::Get();
    return 0;
}
