#pragma once
// The makers' screenshot tool, placed on a camera: store images of the whole screen, of the
// camera alone, or of the camera on a transparent background, at a multiple of the screen size;
// image sequences at a set frame rate; a pause key; and a free-flying camera.
//
// Keys: F captures (by CaptureType), P pauses and resumes, I starts a sequence and O stops it;
// with AllowMovement, W A S D fly, the mouse looks and the wheel zooms. Files are named
// ImagePrefix + number + ".png" in the working folder, which is the game's data folder (the
// process's current folder when it has none); the number of the last image is kept under
// "ImageName", so a fresh install starts at 1.
#include <string>

#include "engine/Runtime.h"
#include "engine/ScreenCapture.h"

namespace game {

enum class ScreenshotCaptureType : int {
    Everything = 0,
    CameraOnly = 1,
    CameraOnlyTransparent = 2,
    PipelineCameraOnlyTransparent = 3,
};

class ScreenShotScript : public engine::Component {
public:
    enum class RotationAxes : int { MouseXAndY = 0, MouseX = 1, MouseY = 2 };
    static constexpr const char* kImageNameKey = "ImageName";

    ScreenshotCaptureType CaptureType = ScreenshotCaptureType::Everything;
    std::string ImagePrefix = "Image ";
    int resolutionX = 4;
    bool VideoRecording = false;  // not read
    float VideoRecordingFPS = 12;
    bool AllowMovement = false;
    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15;
    float sensitivityY = 15;
    float MoveSpeed = 20;
    float MaxZoom = 1e8f;
    float ZoomSpeed = 10;
    bool LockCurser = false;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void TakeScreenShot();
    void TakeScreenShotCamera();
    void TakeScreenShotCameraTransparent();
    // Advances the number and names the file like the others, then captures nothing.
    void TakeScreenShotPipelineCameraTransparent();

    // The transparent picture from two renders of one view, on black and on white: what shows
    // the background differs between them, so alpha = black - white + 1 (by red), and the
    // colour is the on-black colour divided by alpha. Colours are clamped to [0, 1].
    static engine::CapturedImage ComposeTransparent(const engine::CapturedImage& onBlack,
                                                    const engine::CapturedImage& onWhite);
    // ImagePrefix without any folder part, so a capture cannot land outside the working folder.
    static std::string PlainFilePrefix(const std::string& prefix);

    int imageName() const { return imageName_; }
    bool takingScreenShots() const { return TakingScreenShots_; }
    bool paused() const { return paused_; }
    float zoomAmount() const { return ZoomAmount_; }
    float rotationY() const { return rotationY_; }
    // The path the last capture was written to (or would have been).
    const std::string& lastFile() const { return lastFile_; }

    const engine::OperationTable* Operations() const override;

private:
    // Steps shared by every capture: the number advanced and stored, the file named.
    std::string BeginCapture();
    void FinishCapture(bool saved);
    void Move();
    void StopRecording();

    int imageName_ = 0;
    float CurrentTime_ = 0;
    bool TakingScreenShots_ = false;
    bool StartRecording_ = false;
    bool inScreenShot_ = false;
    bool paused_ = false;
    [[maybe_unused]] float minimumX_ = -360;  // not read
    [[maybe_unused]] float maximumX_ = 360;   // not read
    float minimumY_ = -60;
    float maximumY_ = 60;
    float rotationY_ = 0;
    float ZoomAmount_ = 0;
    // A sequence frame stops time for its capture and the next frame starts it again, at the
    // time scale the recording started with.
    bool frozeForSequence_ = false;
    float recordingTimeScale_ = 1;
    std::string lastFile_;
};

}  // namespace game
