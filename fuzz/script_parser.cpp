// The runner's script language: every line split into words and every command checked.
#include "app/Runner.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    app::Script script;
    app::ParseError error;
    if (app::ParseScript(fuzz::Text(data, size), script, error)) {
        for (const auto& c : script.commands)
            fuzz::Require(c.spec && static_cast<int>(c.args.size()) >= c.spec->minArgs &&
                          static_cast<int>(c.args.size()) <= c.spec->maxArgs);
    } else {
        fuzz::Require(error.line >= 1 && !error.reason.empty());
    }
    return 0;
}
