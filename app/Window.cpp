// Placeholder until the SDL front end lands: no window can open.
#include "app/Window.h"

#include "engine/Log.h"

namespace app {

bool DisplayAvailable() { return false; }
int RunWindow(const WindowOptions&) { return 0; }
bool SaveScreenshot(engine::Runtime&, const std::string& path) {
    engine::LogError("Screenshots need the SDL front end; not saved: " + path);
    return false;
}

}  // namespace app
