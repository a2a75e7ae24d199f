/*
 * Draws a frame back to front: the clear colour first, then the world and its canvases if there is
 * a world, then the screen UI and the immediate GUI on top. One painter serves all these passes
 * and collects the bounds and overflowing texts, so the order of resets and reads matters. Drawn
 * UI pictures are baked before anything is painted, and again whenever the scene version changes.
 */
#include "frontend/FrameRenderer.h"

#include "frontend/ui/UiPass.h"
#include "frontend/WorldIndex.h"
#include "frontend/art/ArtBook.h"
#include "frontend/WorldPass.h"

namespace frontend {

namespace {

void BakeSprite(Painter& painter, const std::shared_ptr<engine::Sprite>& sprite) {
    if (sprite && sprite->path.empty() && ArtBook::IsArtName(sprite->name))
        painter.art().UiSprite(sprite->name);
}

// Every drawn sprite the scene's controls can show, hidden panels included, so a result screen
// opening later does not stop to bake its stars.
void BakeUiPictures(engine::Runtime& rt, Painter& painter) {
    for (const auto& o : rt.objects()) {
        if (o->destroyed()) continue;
        o->ForEachComponent<engine::Image>(
            [&](engine::Image& img) { BakeSprite(painter, img.sprite); });
        o->ForEachComponent<engine::Selectable>([&](engine::Selectable& s) {
            BakeSprite(painter, s.highlightedSprite);
            BakeSprite(painter, s.pressedSprite);
            BakeSprite(painter, s.disabledSprite);
        });
        o->ForEachComponent<engine::RawImage>(
            [&](engine::RawImage& raw) { BakeSprite(painter, raw.texture); });
    }
}

}  // namespace

void FrameRenderer::Draw(engine::Runtime& rt) {
    painter_.BeginFrame();
    // The flag forces the first bake: a scene version of 0 would equal the initial picturesFor_
    // and skip it.
    if (!picturesBaked_ || picturesFor_ != rt.sceneVersion()) {
        BakeUiPictures(rt, painter_);
        picturesFor_ = rt.sceneVersion();
        picturesBaked_ = true;
    }
    engine::Color backdrop{0.08f, 0.09f, 0.1f, 1};
    // The first enabled camera in index order wins; without one the dark grey stays.
    for (engine::GameObject* o : IndexedWorld(rt).cameras)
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
    // Must follow the world passes, which share this painter, or their shapes would widen
    // uiBounds_.
    painter_.ResetDrawnBounds();
    painter_.ResetOverflowingTexts();
    DrawScreenUi(rt, painter_);
    DrawImmediateGui(rt, painter_);
    uiBounds_ = painter_.drawnBounds();
    painter_.EndFrame();
}

}  // namespace frontend
