#include "frontend/Capture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/SafeFile.h"
#include "engine/Log.h"
#include "frontend/FrameRenderer.h"
#include "frontend/Painter.h"
#include "frontend/ui/UiPass.h"
#include "frontend/WorldPass.h"

namespace frontend {

namespace {

// SDL's video for the length of one capture: a window's driver when one is open, otherwise the
// offscreen driver whatever the environment asks for, and SDL left as it was found afterwards.
class VideoForCapture {
public:
    VideoForCapture() : own_(!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (!own_) return;
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!ok_) {
            engine::LogError(std::string("Cannot capture the screen: ") + SDL_GetError());
            if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
        }
    }
    ~VideoForCapture() {
        if (own_ && ok_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
        }
    }
    VideoForCapture(const VideoForCapture&) = delete;
    VideoForCapture& operator=(const VideoForCapture&) = delete;
    bool ok() const { return ok_; }

private:
    bool own_;
    bool ok_ = true;
};

engine::Color CameraBackdrop(engine::Runtime& rt) {
    for (engine::GameObject* o : rt.FindGameObjectsWithTag("MainCamera"))
        if (auto* cam = o->GetComponent<engine::Camera>(); cam && cam->enabled())
            return cam->backgroundColor;
    return {0.08f, 0.09f, 0.1f, 1};
}

// A screenshot is taken of a settled screen: UI drawn past its edges there is cut off for the
// player (a panel sliding in is not, and the window's frames are not checked).
void ReportUiOutside(engine::Runtime& rt, const SDL_FRect& ui) {
    const float w = static_cast<float>(rt.screen().width);
    const float h = static_cast<float>(rt.screen().height);
    constexpr float kSlack = 1;  // a rounded edge
    if (!(ui.w > 0) || !(ui.h > 0)) return;
    if (ui.x >= -kSlack && ui.y >= -kSlack && ui.x + ui.w <= w + kSlack &&
        ui.y + ui.h <= h + kSlack)
        return;
    char line[160];
    std::snprintf(line, sizeof line,
                  "The UI draws outside the screen (%.0f x %.0f): from %.0f,%.0f to %.0f,%.0f", w,
                  h, ui.x, ui.y, ui.x + ui.w, ui.y + ui.h);
    engine::LogWarning(line);
}

// A banner's band is the banner's: a control reaching into it is one the player cannot press.
void ReportControlsUnderTheBand(engine::Runtime& rt) {
    const float band = rt.State<engine::ScreenBands>().top;
    if (!(band > 0)) return;
    const float bandBottom = static_cast<float>(rt.screen().height) - band;
    constexpr float kSlack = 1;
    for (engine::Selectable* s : rt.FindObjectsOfType<engine::Selectable>()) {
        if (!s->isActiveAndEnabled()) continue;
        auto* canvas = s->gameObject().GetComponentInParent<engine::Canvas>();
        if (!canvas || canvas->ignoresScreenBands) continue;
        auto* r = s->gameObject().GetComponent<engine::RectTransform>();
        if (!r) continue;
        const engine::Rect rect = r->ScreenRect();
        if (!(rect.width > 0) || !(rect.height > 0) || rect.y + rect.height <= bandBottom + kSlack)
            continue;
        char line[200];
        std::snprintf(line, sizeof line,
                      "A control lies under the banner: %s (its top at %.0f, the band from %.0f)",
                      s->gameObject().name().c_str(), rect.y + rect.height, bandBottom);
        engine::LogWarning(line);
    }
}

void DrawCameraOnly(engine::Runtime& rt, SDL_Renderer* renderer,
                    const engine::CaptureRequest& request) {
    Painter painter(renderer);
    painter.SetPixelScale(static_cast<float>(request.scale));
    painter.BeginFrame();
    painter.Clear(request.clearToColor ? request.clearColor : CameraBackdrop(rt));
    if (HasWorld(rt)) {
        WorldView view = FrameWorld(rt);
        DrawWorld(rt, painter, view, !request.clearToColor);
        DrawWorldCanvases(rt, painter, view);
    }
    painter.EndFrame();
}

}  // namespace

bool RenderCapture(engine::Runtime& rt, const engine::CaptureRequest& request,
                   engine::CapturedImage& out) {
    int w = 0, h = 0;
    if (!engine::ScreenCapture::CaptureSize(rt, request.scale, w, h)) return false;
    VideoForCapture video;
    if (!video.ok()) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    bool drawn = false;
    if (renderer) {
        // The frame lays out at the screen's size and the renderer scales it up, so a capture
        // shows what the player sees, only sharper.
        SDL_RenderSetScale(renderer, static_cast<float>(request.scale),
                           static_cast<float>(request.scale));
        if (request.view == engine::CaptureView::Everything) {
            FrameRenderer frame(renderer);
            frame.painter().SetPixelScale(static_cast<float>(request.scale));
            frame.Draw(rt);
            ReportUiOutside(rt, frame.uiBounds());
            for (const std::string& text : frame.overflowingTexts())
                engine::LogWarning("A text leaves its box: \"" + text + "\"");
            ReportControlsUnderTheBand(rt);
        } else {
            DrawCameraOnly(rt, renderer, request);
        }
        SDL_RenderFlush(renderer);
        out.width = w;
        out.height = h;
        out.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        const auto* src = static_cast<const uint8_t*>(surface->pixels);
        for (int y = 0; y < h; ++y)
            std::memcpy(out.rgba.data() + static_cast<size_t>(y) * w * 4, src + y * surface->pitch,
                        static_cast<size_t>(w) * 4);
        drawn = true;
    } else {
        engine::LogError(std::string("Cannot capture the screen: ") + SDL_GetError());
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    return drawn;
}

// An SDL stream that appends to `out`; closing it frees only the stream.
static SDL_RWops* MemoryWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* c) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(c->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
        // Only where the end is: the encoder writes straight through.
        auto* s = static_cast<std::string*>(c->hidden.unknown.data1);
        if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END))
            return static_cast<Sint64>(s->size());
        return SDL_SetError("a memory writer cannot seek");
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(c->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* c) -> int {
        SDL_FreeRW(c);
        return 0;
    };
    return rw;
}

bool SaveSurfacePng(SDL_Surface* surface, const std::string& path, std::string& error) {
    // Encoded in memory, then written as every file of the game is (engine/SafeFile.h): a link
    // or a file planted under the name is replaced, never written through.
    std::string png;
    if (IMG_SavePNG_RW(surface, MemoryWriter(png), 1) != 0) {
        error = IMG_GetError();
        return false;
    }
    return engine::WriteFileAtomic(path, png, error);
}

bool WriteCapturePng(const engine::CapturedImage& image, const std::string& path) {
    if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        engine::LogError("Nothing to write to " + path + ": the capture is empty");
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        engine::LogError("Cannot write " + path + ": " + SDL_GetError());
        return false;
    }
    std::string error;
    const bool saved = SaveSurfacePng(surface, path, error);
    SDL_FreeSurface(surface);
    if (saved)
        engine::LogInfo("Screen capture saved to " + path);
    else
        engine::LogError("Cannot write " + path + ": " + error);
    return saved;
}

void InstallScreenCapture(engine::Runtime& rt) {
    auto& capture = rt.State<engine::ScreenCapture>();
    capture.render = RenderCapture;
    capture.writePng = WriteCapturePng;
}

}  // namespace frontend
