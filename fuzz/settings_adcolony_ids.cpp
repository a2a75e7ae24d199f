// The settings asset "AdColonyIds" as the constants read it.
#include "fuzz/FuzzSupport.h"

#include <nlohmann/json.hpp>
#include "game/progress/store/Constants.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& root = fuzz::FreshScratch();
    fuzz::Put(root / "settings" / "AdColonyIds.json", data, size);
    engine::RuntimeOptions options;
    options.assetsRoot = root.string();
    engine::Runtime rt(options);
    game::Constants::Get();
    return 0;
}
