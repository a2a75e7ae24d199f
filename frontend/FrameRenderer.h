#pragma once
// Draws one frame of a running game into an SDL renderer: the world top down around the
// driven vehicle, then the UI. The caller presents the frame (or reads its pixels).
#include <SDL.h>

#include "engine/Runtime.h"
#include "frontend/Painter.h"
#include "frontend/art/WorldArt.h"

namespace frontend {

class FrameRenderer {
public:
    explicit FrameRenderer(SDL_Renderer* renderer) : painter_(renderer) {}
    // Covers the runtime's whole screen (rt.screen() pixels) from the top-left corner.
    void Draw(engine::Runtime& rt);
    // Its painter, with the art it has baked (what a scene's frames must not keep baking).
    Painter& painter() { return painter_; }
    // Where the last frame's UI drew, in screen pixels (the world is not counted: it runs off
    // every edge by design).
    SDL_FRect uiBounds() const { return uiBounds_; }
    // The screen UI's texts that left their boxes in the last frame drawn.
    const std::vector<std::string>& overflowingTexts() const { return painter_.overflowingTexts(); }

private:
    Painter painter_;
    WorldArt art_;
    SDL_FRect uiBounds_{};
    uint64_t picturesFor_ = 0;  // the scene's shape whose UI pictures were baked
    bool picturesBaked_ = false;
};

}  // namespace frontend
