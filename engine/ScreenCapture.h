#pragma once
// Screen capture: the engine asks, the front end draws. The front end installs its renderer
// here (rt.State<ScreenCapture>()); without one, as in tests of game code, captures fail with a
// log line and the game carries on.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Runtime;

// Pixels of a capture: 8 bits per channel, RGBA, rows from the top.
struct CapturedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // (r, g, b, a) of one pixel, x from the left and y from the bottom as the engine counts.
    const uint8_t* At(int x, int y) const {
        return rgba.data() + (static_cast<size_t>(height - 1 - y) * width + x) * 4;
    }
    uint8_t* At(int x, int y) {
        return rgba.data() + (static_cast<size_t>(height - 1 - y) * width + x) * 4;
    }
};

enum class CaptureView {
    Everything,  // the frame as the screen shows it: world, labels and every UI pass
    CameraOnly,  // what the camera sees: the world and its labels, no screen UI
};

struct CaptureRequest {
    CaptureView view = CaptureView::Everything;
    int scale = 1;  // size multiple of the screen
    // Camera only: the camera clears to this colour instead of drawing its backdrop.
    bool clearToColor = false;
    Color clearColor = Color::Black();
};

class ScreenCapture {
public:
    // The largest side a capture may have, in pixels.
    static constexpr int kMaxSide = 16384;

    using RenderFn = std::function<bool(Runtime&, const CaptureRequest&, CapturedImage&)>;
    using WriteFn = std::function<bool(const CapturedImage&, const std::string& path)>;
    // Installed by the front end.
    RenderFn render;
    WriteFn writePng;

    // The size a capture at `scale` has; false (and a log line) when the scale is below 1 or
    // the size passes kMaxSide.
    static bool CaptureSize(Runtime& rt, int scale, int& width, int& height);
    // False with a log line when no front end is installed or drawing fails.
    bool Render(Runtime& rt, const CaptureRequest& request, CapturedImage& out);
    bool WritePng(const CapturedImage& image, const std::string& path);
    // Render, then WritePng.
    bool CaptureToFile(Runtime& rt, const CaptureRequest& request, const std::string& path);
};

}  // namespace engine
