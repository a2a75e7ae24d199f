#include "frontend/FrameRenderer.h"

#include "frontend/ui/UiPass.h"
#include "frontend/WorldPass.h"

namespace frontend {

void FrameRenderer::Draw(engine::Runtime& rt) {
    painter_.BeginFrame();
    engine::Color backdrop{0.08f, 0.09f, 0.1f, 1};
    for (engine::GameObject* o : rt.FindGameObjectsWithTag("MainCamera"))
        if (auto* cam = o->GetComponent<engine::Camera>(); cam && cam->enabled()) {
            backdrop = cam->backgroundColor;
            break;
        }
    painter_.Clear(backdrop);
    if (HasWorld(rt)) {
        WorldView view = FrameWorld(rt);
        DrawWorld(rt, painter_, view, true, &art_);
        DrawWorldCanvases(rt, painter_, view);
    }
    painter_.ResetDrawnBounds();
    painter_.ResetOverflowingTexts();
    DrawScreenUi(rt, painter_);
    DrawImmediateGui(rt, painter_);
    uiBounds_ = painter_.drawnBounds();
    painter_.EndFrame();
}

}  // namespace frontend
