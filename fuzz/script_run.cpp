// A runner script played from the app's first scene with a fresh data folder. Scripts that would
// play for long, or write a screenshot, are skipped: a fuzzer's input should take milliseconds.
#include <sstream>

#include "app/Runner.h"
#include "content/Scenes.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    app::Script script;
    app::ParseError error;
    if (!app::ParseScript(fuzz::Text(data, size), script, error)) return 0;
    double frames = 0;
    for (const auto& c : script.commands) {
        const std::string_view name = c.spec->name;
        if (name == "screenshot" || name == "drive-to") return 0;
        if (name == "run") frames += std::stod(c.args[0]) * 60;
        if (name == "frames") frames += std::stod(c.args[0]);
        if (frames > 600) return 0;
    }
    const auto& folder = fuzz::FreshScratch();
    engine::Runtime rt(fuzz::ShippedAssets());
    std::ostringstream out, err;
    app::Runner runner(rt, 60, out, err);
    rt.SetDataFolder((folder / "data").string());
    content::RegisterContent(rt);
    rt.scenes().LoadNow(content::FirstSceneName());
    runner.Execute(script);
    runner.Finish();
    return 0;
}
