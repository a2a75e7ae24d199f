#pragma once
// The makers' tools: the icon browser scene and the screenshot tool that the app carries when
// it is started with --tools.
#include "engine/Runtime.h"

namespace content {

// "IconBrowser": searches the icon font's metadata by text and style and pages the results.
void BuildIconBrowserScene(engine::Runtime& rt);
// The screenshot tool, on a camera object "ScreenShotTool" kept across scene loads.
void AddMakersTools(engine::Runtime& rt);

}  // namespace content
