/*
 * Filters and records the addresses the game asks to open, and picks the default data folder from
 * the environment.
 */
#include "engine/Application.h"

#include <cstdlib>

#include "engine/Log.h"
#include "engine/Text.h"

namespace engine {

bool Application::OpenURL(const std::string& url) {
    // The lower-case copy serves the scheme test alone; the address is recorded and opened with
    // its own case.
    std::string lower = text::ToLower(url);
    bool allowed = text::StartsWith(lower, "http://") || text::StartsWith(lower, "https://") ||
                   text::StartsWith(lower, "market://");
    bool clean = url.find_first_of("\r\n\t \"'`") == std::string::npos;
    if (!allowed || !clean) {
        LogWarning("OpenURL refused: not an http, https or market address: " + url);
        return false;
    }
    opened_.push_back(url);
    LogInfo("OpenURL " + url);
    if (urlOpener) urlOpener(url);
    return true;
}

std::string Application::DefaultDataFolder() {
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/')
        return std::string(x) + "/haulroad";
    // An empty HOME counts as unset; the last resort is a folder relative to the working
    // directory.
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::string(h) + "/.local/share/haulroad";
    return "haulroad-data";
}

}  // namespace engine
