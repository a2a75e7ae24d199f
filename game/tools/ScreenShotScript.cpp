/*
 * Captures numbered PNG images on a key or at a steady rate, and can pause time and fly the
 * camera. Update reads the keys and either calls a capture directly or, for a sequence, stops time
 * and queues TakeScreenShot through Invoke, then restores the time scale on the next Update. The
 * captures that write an image run between BeginCapture, which fixes number and path, and
 * FinishCapture, which logs the result. The pause flag takes precedence over the sequence: while
 * it is set, no sequence step restarts time.
 */
#include "game/tools/ScreenShotScript.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>

#include "engine/Text.h"

namespace game {

namespace {

// Clamping comes before the cast, which would otherwise wrap: 300 would become 44 instead of 255.
uint8_t ClampedByte(int v) {
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

}  // namespace

// Loads the number of the last image, not of the next one, since BeginCapture adds 1 before it
// names a file. A missing key gives 0.
void ScreenShotScript::Start() {
    int stored = runtime().prefs().GetInt(kImageNameKey, 0);
    if (stored < 0) {
        engine::LogWarning("ImageName " + std::to_string(stored) +
                           " is below 0; the next image is numbered 1");
        stored = 0;
    }
    imageName_ = stored;
}

void ScreenShotScript::Update() {
    auto& rt = runtime();
    auto& in = rt.input();
    auto& time = rt.time();
    if (AllowMovement) Move();
    // Every frame rather than every physics step, for the reason the recording keys are.
    rt.app().cursorLocked = LockCurser;

    if (in.GetKeyUp("f")) {
        switch (CaptureType) {
            case ScreenshotCaptureType::Everything:
                TakeScreenShot();
                break;
            case ScreenshotCaptureType::CameraOnlyTransparent:
                TakeScreenShotCameraTransparent();
                break;
            case ScreenshotCaptureType::CameraOnly:
                TakeScreenShotCamera();
                break;
            case ScreenshotCaptureType::PipelineCameraOnlyTransparent:
                TakeScreenShotPipelineCameraTransparent();
                break;
        }
    }
    if (in.GetKeyUp("p")) {
        if (paused_) {
            paused_ = false;
            time.timeScale = 1;
            engine::LogInfo("Resume");
        } else {
            engine::LogInfo("Pause");
            paused_ = true;
            time.timeScale = 0;
        }
    }

    // Read every frame, not every physics step: a sequence stops time, and no physics step runs
    // while it stands, so O would never be seen.
    if (in.GetKeyUp("i") && !StartRecording_) {
        // Checked before recording starts because the interval below is 1 / VideoRecordingFPS; a
        // zero, negative, infinite or NaN rate gives no usable interval.
        if (std::isfinite(VideoRecordingFPS) && VideoRecordingFPS > 0) {
            StartRecording_ = true;
            TakingScreenShots_ = true;
            CurrentTime_ = 0;
            // While paused the current scale is 0, and saving that would leave time stopped after
            // the recording, so 1 is saved instead.
            recordingTimeScale_ = paused_ ? 1.0f : time.timeScale;
        } else {
            engine::LogWarning("VideoRecordingFPS " + engine::text::FormatFloat(VideoRecordingFPS) +
                               " is not above 0; no sequence is recorded");
        }
    }
    if (in.GetKeyUp("o") && StartRecording_) StopRecording();

    // Must come before the capture step below, which raises the flag again: placed after it, this
    // would restart time in the same Update that stopped it.
    if (frozeForSequence_) {
        frozeForSequence_ = false;
        if (!paused_) time.timeScale = recordingTimeScale_;
    }
    if (TakingScreenShots_) {
        CurrentTime_ += time.deltaTime;
        // At 12 images a second the interval is about 0.083 s, so with frames of 0.03 s the sum
        // reaches 0.09 on the third frame and a capture is queued. The remainder is dropped, so
        // the real rate is at or below the set one.
        if (1.0f / VideoRecordingFPS < CurrentTime_) {
            CurrentTime_ = 0;
            time.timeScale = 0;
            frozeForSequence_ = true;
            Invoke("TakeScreenShot", 0);
        }
    }
    if (inScreenShot_) {
        engine::LogInfo("Out of Screen Shot");
        inScreenShot_ = false;
    }
}

// A camera tool that goes away must not leave the player's pointer locked.
void ScreenShotScript::OnDisable() {
    if (LockCurser) runtime().app().cursorLocked = false;
}

// Drops a capture that is queued but has not run, so no image follows the stop. As the freeze flag
// is cleared here, Update will no longer restore the time scale, and it is done here unless the
// tool is paused.
void ScreenShotScript::StopRecording() {
    StartRecording_ = false;
    TakingScreenShots_ = false;
    CancelInvoke("TakeScreenShot");
    frozeForSequence_ = false;
    if (!paused_) runtime().time().timeScale = recordingTimeScale_;
}

void ScreenShotScript::Move() {
    auto& rt = runtime();
    auto& in = rt.input();
    auto& t = transform();
    const float step = MoveSpeed * rt.time().deltaTime;
    if (in.GetKey("w")) t.Translate(engine::Vec3::Forward() * step);
    if (in.GetKey("s")) t.Translate(engine::Vec3::Forward() * -step);
    if (in.GetKey("a")) t.Translate(engine::Vec3::Right() * -step);
    if (in.GetKey("d")) t.Translate(engine::Vec3::Right() * step);

    // std::clamp needs its lower bound not to exceed the upper one, so `hi` is raised to `lo` if
    // the limits are ever reversed.
    const float lo = minimumY_, hi = std::max(minimumY_, maximumY_);
    switch (axes) {
        case RotationAxes::MouseXAndY: {
            const float yaw = t.localEulerAngles().y + in.GetAxis("Mouse X") * sensitivityX;
            // Pitch accumulates in rotationY_ and is not read back from the transform, so the
            // limits apply to the signed sum. It is negated when set: a mouse movement of 0.5 at
            // sensitivity 15 adds 7.5 and gives an x angle of -7.5.
            rotationY_ = std::clamp(rotationY_ + in.GetAxis("Mouse Y") * sensitivityY, lo, hi);
            t.set_localEulerAngles({-rotationY_, yaw, 0});
            break;
        }
        case RotationAxes::MouseX:
            t.Rotate({0, in.GetAxis("Mouse X") * sensitivityX, 0});
            break;
        case RotationAxes::MouseY:
            rotationY_ = std::clamp(rotationY_ + in.GetAxis("Mouse Y") * sensitivityY, lo, hi);
            t.set_localEulerAngles({-rotationY_, t.localEulerAngles().y, 0});
            break;
    }

    const float w = in.GetAxis("Mouse ScrollWheel");
    engine::LogDebug("Zoom Value " + engine::text::FormatFloat(w));
    if (w != 0 && std::isfinite(w)) {
        // A negative or broken limit would leave no range to clamp into.
        const float limit = MaxZoom >= 0 ? MaxZoom : 0;
        // ZoomAmount_ is updated first, and the move is then cut to the room left before the
        // limit. With a limit of 1, ZoomSpeed 10 and ZoomAmount_ 0.5, a wheel step of 0.25 gives
        // 0.75 and moves 2.5 forward; a further 0.5 reaches 1, leaves no room and moves nothing.
        ZoomAmount_ = std::clamp(ZoomAmount_ + w, -limit, limit);
        const float distance = std::min(std::fabs(w), limit - std::fabs(ZoomAmount_)) * ZoomSpeed;
        t.Translate(engine::Vec3::Forward() * (w > 0 ? distance : -distance));
    }
}

// Keeps what follows the last slash of either kind and drops control characters: "shots/Img "
// becomes "Img ". A prefix that ends in a slash becomes empty, and files are then named by number
// alone.
std::string ScreenShotScript::PlainFilePrefix(const std::string& prefix) {
    const size_t cut = prefix.find_last_of("/\\");
    std::string plain = cut == std::string::npos ? prefix : prefix.substr(cut + 1);
    // Without the unsigned cast, bytes from 0x80 up could count as negative where char is signed,
    // and non-ASCII letters would be erased.
    std::erase_if(plain, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    return plain;
}

// Has to run before FinishCapture, which reports lastFile_. The number is stored before anything
// is rendered, so a failed capture still uses it up.
std::string ScreenShotScript::BeginCapture() {
    auto& rt = runtime();
    inScreenShot_ = true;
    engine::LogInfo("Taking Screen Shot");
    // At INT_MAX the number stays put, as adding 1 would overflow; later captures then share one
    // file name.
    if (imageName_ < INT_MAX) ++imageName_;
    rt.prefs().SetInt(kImageNameKey, imageName_);
    const std::string prefix = PlainFilePrefix(ImagePrefix);
    if (prefix != ImagePrefix)
        engine::LogWarning("ImagePrefix \"" + ImagePrefix +
                           "\" is not a plain file name; images are named \"" + prefix + "\"");
    const std::string name = prefix + std::to_string(imageName_) + ".png";
    const std::string& folder = rt.app().dataPath;
    lastFile_ = folder.empty() ? name : (std::filesystem::path(folder) / name).string();
    engine::LogInfo("Capturing Screen Shot");
    return lastFile_;
}

void ScreenShotScript::FinishCapture(bool saved) {
    if (saved)
        engine::LogInfo("Done Screen Shot Capture");
    else
        engine::LogError("Screen Shot not saved to " + lastFile_);
}

void ScreenShotScript::TakeScreenShot() {
    auto& rt = runtime();
    const std::string file = BeginCapture();
    engine::CaptureRequest request;
    request.view = engine::CaptureView::Everything;
    request.scale = resolutionX;
    FinishCapture(rt.State<engine::ScreenCapture>().CaptureToFile(rt, request, file));
}

void ScreenShotScript::TakeScreenShotCamera() {
    auto& rt = runtime();
    const std::string file = BeginCapture();
    engine::CaptureRequest request;
    request.view = engine::CaptureView::CameraOnly;
    request.scale = resolutionX;
    auto& capture = rt.State<engine::ScreenCapture>();
    engine::CapturedImage image;
    bool saved = capture.Render(rt, request, image);
    if (saved) {
        // A camera picture has no transparency.
        for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
        saved = capture.WritePng(image, file);
    }
    FinishCapture(saved);
}

// Renders the same view twice within one call, changing only the clear colour, so the two pictures
// differ just where the background shows through. The first failed step skips the rest and is
// reported as not saved.
void ScreenShotScript::TakeScreenShotCameraTransparent() {
    auto& rt = runtime();
    const std::string file = BeginCapture();
    engine::CaptureRequest request;
    request.view = engine::CaptureView::CameraOnly;
    request.scale = resolutionX;
    request.clearToColor = true;
    auto& capture = rt.State<engine::ScreenCapture>();
    engine::CapturedImage onBlack, onWhite;
    request.clearColor = {0, 0, 0, 1};
    bool saved = capture.Render(rt, request, onBlack);
    request.clearColor = {1, 1, 1, 1};
    saved = saved && capture.Render(rt, request, onWhite);
    saved = saved && capture.WritePng(ComposeTransparent(onBlack, onWhite), file);
    FinishCapture(saved);
}

void ScreenShotScript::TakeScreenShotPipelineCameraTransparent() {
    BeginCapture();
}

engine::CapturedImage ScreenShotScript::ComposeTransparent(const engine::CapturedImage& onBlack,
                                                           const engine::CapturedImage& onWhite) {
    engine::CapturedImage out;
    // The loop below indexes both pictures by the size of one, four bytes per pixel, so sizes must
    // agree and match width * height * 4. The product is taken in size_t to keep it from
    // overflowing int. A mismatch returns an empty picture.
    if (onBlack.width != onWhite.width || onBlack.height != onWhite.height ||
        onBlack.rgba.size() != onWhite.rgba.size() ||
        onBlack.rgba.size() != static_cast<size_t>(onBlack.width) * onBlack.height * 4) {
        engine::LogError("The two renders of a transparent capture differ in size");
        return out;
    }
    out.width = onBlack.width;
    out.height = onBlack.height;
    out.rgba.resize(onBlack.rgba.size());
    // In bytes: alpha = (black red - white red + 255) / 255, exact where floats would round.
    for (size_t i = 0; i < out.rgba.size(); i += 4) {
        // Example: red 100 on black and 227 on white give alpha 100 - 227 + 255 = 128, and the red
        // stored is (100 * 255 + 64) / 128 = 199.
        const int alpha = std::clamp(onBlack.rgba[i] - onWhite.rgba[i] + 255, 0, 255);
        // Adding alpha / 2 rounds the division to the nearest value. Alpha 0 would divide by zero,
        // so such pixels become 0. Alpha comes from red alone, so green or blue can exceed 255 and
        // needs the clamp.
        for (size_t c = 0; c < 3; ++c)
            out.rgba[i + c] =
                alpha == 0 ? 0 : ClampedByte((onBlack.rgba[i + c] * 255 + alpha / 2) / alpha);
        out.rgba[i + 3] = static_cast<uint8_t>(alpha);
    }
    return out;
}

const engine::OperationTable* ScreenShotScript::Operations() const {
    // "TakeScreenShot" is also the string given to Invoke and CancelInvoke above, so a rename has
    // to change all of them together.
    static const auto table =
        engine::OperationTable()
            .Add("TakeScreenShot", &ScreenShotScript::TakeScreenShot)
            .Add("TakeScreenShotCamera", &ScreenShotScript::TakeScreenShotCamera)
            .Add("TakeScreenShotCameraTransparent",
                 &ScreenShotScript::TakeScreenShotCameraTransparent)
            .Add("TakeScreenShotPipelineCameraTransparent",
                 &ScreenShotScript::TakeScreenShotPipelineCameraTransparent);
    return &table;
}

}  // namespace game
