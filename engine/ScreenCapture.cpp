/*
 * Checks a capture before and after the installed renderer draws it. Render works out the expected
 * size, calls the render callback and accepts only a picture of exactly that size; WritePng passes
 * a non-empty picture to the write callback. CaptureToFile chains the two, so a failed render
 * writes nothing.
 */
#include "engine/ScreenCapture.h"

#include "engine/Runtime.h"

namespace engine {

bool ScreenCapture::CaptureSize(Runtime& rt, int scale, int& width, int& height) {
    const int w = rt.screen().width, h = rt.screen().height;
    // Checked in 64 bits: a large multiple must not wrap into a small picture.
    const long long sw = static_cast<long long>(w) * scale;
    const long long sh = static_cast<long long>(h) * scale;
    // At 1920x1080, scale 8 gives 15360x8640 and passes; scale 9 gives a width of 17280, over
    // 16384, and fails. On failure width and height are left as they were.
    if (scale < 1 || w < 1 || h < 1 || sw > kMaxSide || sh > kMaxSide) {
        LogError("Cannot capture " + std::to_string(w) + "x" + std::to_string(h) + " pixels at " +
                 std::to_string(scale) + " times: a capture is 1 to " + std::to_string(kMaxSide) +
                 " pixels a side");
        return false;
    }
    width = static_cast<int>(sw);
    height = static_cast<int>(sh);
    return true;
}

bool ScreenCapture::Render(Runtime& rt, const CaptureRequest& request, CapturedImage& out) {
    out = {};
    int w = 0, h = 0;
    if (!CaptureSize(rt, request.scale, w, h)) return false;
    if (!render) {
        LogError("Cannot capture the screen: nothing draws frames in this process");
        return false;
    }
    if (!render(rt, request, out)) return false;
    // CapturedImage::At does no bounds check, so a buffer smaller than its stated size would be
    // read past its end. At four bytes a pixel, 1920x1080 needs 8294400.
    if (out.width != w || out.height != h ||
        out.rgba.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {
        LogError("The screen capture came back with the wrong size");
        out = {};
        return false;
    }
    return true;
}

bool ScreenCapture::WritePng(const CapturedImage& image, const std::string& path) {
    if (image.empty()) {
        LogError("Nothing to write to " + path + ": the capture is empty");
        return false;
    }
    if (!writePng) {
        LogError("Cannot write " + path + ": nothing writes pictures in this process");
        return false;
    }
    return writePng(image, path);
}

bool ScreenCapture::CaptureToFile(Runtime& rt, const CaptureRequest& request,
                                  const std::string& path) {
    CapturedImage image;
    return Render(rt, request, image) && WritePng(image, path);
}

}  // namespace engine
