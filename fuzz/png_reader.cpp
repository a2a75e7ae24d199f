// A sprite's PNG file as the resources read its size.
#include "engine/Resources.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Runtime rt;
    const auto& root = fuzz::FreshScratch();
    fuzz::Put(root / "sprites" / "sprite.png", data, size);
    engine::Resources resources;
    resources.SetRoot(root.string());
    resources.LoadSprite("sprite");
    return 0;
}
