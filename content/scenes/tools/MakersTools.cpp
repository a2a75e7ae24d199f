#include "content/scenes/tools/Tools.h"
#include "game/tools/ScreenShotScript.h"

namespace content {

void AddMakersTools(engine::Runtime& rt) {
    engine::Runtime::BuildScope build(rt);
    auto* tool = rt.CreateObject("ScreenShotTool");
    // Not the main camera: the game's own view stays in charge of what the screen shows.
    tool->AddComponent<engine::Camera>();
    tool->AddComponent<game::ScreenShotScript>();
    rt.DontDestroyOnLoad(tool);
    rt.log().Info("Makers' tools on: F captures, P pauses, I and O record a sequence");
}

}  // namespace content
