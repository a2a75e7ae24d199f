// The icon browser's metadata (the icon font's icons.json), loaded and searched as the browser
// does.
#include "fuzz/FuzzSupport.h"
#include "game/tools/FontAwesomeDAL.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1 << 20)) return 0;
    const auto& root = fuzz::FreshScratch();
    fuzz::Put(root / "text" / "FontAwesome" / "metadata" / "icons.json", data, size);
    engine::RuntimeOptions options;
    options.assetsRoot = root.string();
    engine::Runtime rt(options);
    auto& icons = game::FontAwesomeDAL::GetInstance();
    const auto all = icons.GetIcons("", "");
    for (const char* style : {"solid", "regular", "brands"})
        for (const char* search : {"", "a", "TRUCK", "\xc3\xa9"}) {
            const auto found = icons.GetIcons(style, search);
            // A search narrows the list to the style asked for.
            fuzz::Require(found.size() <= all.size());
            for (const auto& icon : found) fuzz::Require(icon.style == style);
        }
    return 0;
}
