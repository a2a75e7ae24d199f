// The screenshot tool against a capture service that records what it is asked, so numbering,
// file names, keys, sequences and the camera flight are checked without drawing anything.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/ScreenCapture.h"
#include "game/tools/ScreenShotScript.h"

namespace {

namespace fs = std::filesystem;
using game::ScreenshotCaptureType;
using game::ScreenShotScript;

// The tests measure play time in steps of this length: 60 steps are one second, 30 are half a
// second.
constexpr float kShotFrame = 1.0f / 60;

// Builds a folder name from the process id, the suite and the test, so test processes running side
// by side do not share stored values. Anything left under the same name is removed first, because
// a kept image number would make a test start above 1.
fs::path FreshFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    fs::path p = fs::temp_directory_path() / ("haulroad-shots-" + std::to_string(getpid()) + "-" +
                                              info->test_suite_name() + "-" + info->name());
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// One call to the fake PNG writer. The image is a copy, so it can be examined after the capture
// that produced it has ended.
struct Written {
    std::string path;
    engine::CapturedImage image;
};

// One process of the game with the tool on a camera. The fake front end paints every render
// in the clear colour it was asked for (or grey), and keeps what it was asked to write.
class Shots : public ::testing::Test {
protected:
    // The folder has to exist before Open, which hands it to the runtime as its data folder.
    void SetUp() override {
        dir = FreshFolder();
        Open();
    }
    // The runtime goes first, while its data folder still exists and while the fixture members its
    // callbacks write to are alive. The error_code form of remove_all reports a failure instead of
    // throwing, so a folder that cannot be deleted does not fail the test.
    void TearDown() override {
        rt.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Starts the game on the current folder; a second call in one test stands for a restart. The
    // runtime, log and tool are replaced, while dir, requests and written carry over, so a test
    // can compare files from before and after the restart.
    void Open() {
        // Without this reset, make_unique would build the new runtime while the old one was still
        // alive on the same folder.
        rt.reset();
        rt = std::make_unique<engine::Runtime>(
            engine::RuntimeOptions{.dataFolder = dir.string(), .assetsRoot = "", .seed = 1});
        // A small screen keeps the pictures small; the fake render repeats 40 and 20 as its base
        // size, so both places must change together.
        rt->screen().width = 40;
        rt->screen().height = 20;
        log = std::make_shared<engine::CaptureSink>();
        rt->log().AddSink(log);
        InstallFakeFrontEnd();
        engine::Runtime::BuildScope build(*rt);
        auto* cam = rt->CreateObject("Camera");
        cam->AddComponent<engine::Camera>();
        tool = cam->AddComponent<ScreenShotScript>();
    }
    // Can be called again on a live runtime to put the callbacks back after a test has removed
    // them. They capture this, so the fixture must outlive the runtime.
    void InstallFakeFrontEnd() {
        auto& capture = rt->State<engine::ScreenCapture>();
        // The request is recorded before anything is painted, so an empty requests list proves
        // that the tool gave up before asking for a render.
        capture.render = [this](engine::Runtime&, const engine::CaptureRequest& r,
                                engine::CapturedImage& out) {
            requests.push_back(r);
            out.width = 40 * r.scale;
            out.height = 20 * r.scale;
            const engine::Color c =
                r.clearToColor ? r.clearColor : engine::Color{0.5f, 0.5f, 0.5f, 1};
            out.rgba.clear();
            // Writes four bytes per pixel. Alpha is deliberately 0.5, stored as lround(127.5) =
            // 128, so a picture that comes out with alpha 255 must have been made opaque by the
            // tool.
            for (int i = 0; i < out.width * out.height; ++i)
                for (float v : {c.r, c.g, c.b, 0.5f})
                    out.rgba.push_back(static_cast<uint8_t>(std::lround(v * 255)));
            return true;
        };
        // Nothing reaches the disk, so numbering that continues after a restart cannot come from
        // finding earlier image files.
        capture.writePng = [this](const engine::CapturedImage& image, const std::string& path) {
            written.push_back({path, image});
            return true;
        };
    }
    // Takes two frames: one with the key down, one with it up. The second frame lets the next
    // Press of the same key count as a new press.
    void Press(const char* key) {
        rt->input().KeyDown(key);
        rt->Step(kShotFrame);
        rt->input().KeyUp(key);
        rt->Step(kShotFrame);
    }
    std::string InData(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
    std::unique_ptr<engine::Runtime> rt;
    std::shared_ptr<engine::CaptureSink> log;
    engine::Ref<ScreenShotScript> tool;
    // Neither list is emptied by Open; tests that count entries per round clear them themselves.
    std::vector<engine::CaptureRequest> requests;
    std::vector<Written> written;
};

// The first Step runs the tool for a frame before any key arrives. The log lines are compared as a
// whole list, so their order and number matter as well as their text.
TEST_F(Shots, AFreshInstallNumbersItsFirstImageOneAndTheNumberOutlivesTheProcess) {
    rt->Step(kShotFrame);
    Press("f");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].path, InData("Image 1.png"));
    EXPECT_EQ(written[0].image.width, 160);  // resolutionX 4 times the screen
    EXPECT_EQ(written[0].image.height, 80);
    EXPECT_EQ(rt->prefs().GetInt("ImageName"), 1);
    std::vector<std::string> lines;
    for (const auto& l : log->lines())
        if (l.text.find("Screen Shot") != std::string::npos) lines.push_back(l.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"Taking Screen Shot", "Capturing Screen Shot",
                                               "Done Screen Shot Capture", "Out of Screen Shot"}));
    Press("f");
    EXPECT_EQ(written.back().path, InData("Image 2.png"));

    // After Quit and Open the tool is a new object, so the 3 can only come from what the first
    // runtime left in the data folder. The written list still holds the two earlier pictures,
    // hence back().
    rt->Quit();
    Open();
    rt->Step(kShotFrame);
    Press("f");
    EXPECT_EQ(written.back().path, InData("Image 3.png"));
}

// Each row gives the renders a capture type asks for, their view and clearing, and whether a file
// results. The last row makes no render, so its two middle flags are never compared, yet it still
// uses up number 4 and sets lastFile.
TEST_F(Shots, KeyFCapturesWhatTheCaptureTypeSays) {
    struct Case {
        ScreenshotCaptureType type;
        size_t renders;
        bool cameraOnly;
        bool cleared;
        bool writes;
    };
    const Case cases[] = {
        {ScreenshotCaptureType::Everything, 1, false, false, true},
        {ScreenshotCaptureType::CameraOnly, 1, true, false, true},
        {ScreenshotCaptureType::CameraOnlyTransparent, 2, true, true, true},
        {ScreenshotCaptureType::PipelineCameraOnlyTransparent, 0, false, false, false},
    };
    rt->Step(kShotFrame);
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        requests.clear();
        written.clear();
        tool->CaptureType = c.type;
        Press("f");
        ++number;
        EXPECT_EQ(tool->imageName(), number);  // every kind advances the number
        EXPECT_EQ(tool->lastFile(), InData("Image " + std::to_string(number) + ".png"));
        ASSERT_EQ(requests.size(), c.renders);
        for (const auto& r : requests) {
            EXPECT_EQ(r.view == engine::CaptureView::CameraOnly, c.cameraOnly);
            EXPECT_EQ(r.clearToColor, c.cleared);
            EXPECT_EQ(r.scale, 4);
        }
        EXPECT_EQ(written.size(), c.writes ? 1u : 0u);
    }
    // The transparent capture renders on black, then on white.
    tool->CaptureType = ScreenshotCaptureType::CameraOnlyTransparent;
    requests.clear();
    Press("f");
    ASSERT_EQ(requests.size(), 2u);
    // Red alone tells black from white here. The order matters because ComposeTransparent takes
    // the render on black as its first argument.
    EXPECT_EQ(requests[0].clearColor.r, 0);
    EXPECT_EQ(requests[1].clearColor.r, 1);
    // A plain camera picture is opaque whatever the renderer left in alpha.
    tool->CaptureType = ScreenshotCaptureType::CameraOnly;
    Press("f");
    EXPECT_EQ(written.back().image.At(0, 0)[3], 255);
}

// The wanted values fit alpha = 255 - (white - black) in red, and colour = black / alpha.
// Half-covered red: 255 - (255 - 128) = 128, and 128 / 128 gives 255. The last row: 255 - (150 -
// 50) = 155, red 50 x 255 / 155 = 82, and green 200 x 255 / 155 = 329, held at 255. Background has
// alpha 0 and comes out as zeros instead of a division by zero.
TEST(ScreenShotTransparency, ThePixelRuleFromARenderOnBlackAndOneOnWhite) {
    struct Case {
        const char* name;
        uint8_t black[4], white[4];
        uint8_t want[4];
    };
    const Case cases[] = {
        {"opaque red shows red on both", {255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}},
        {"the background on both", {0, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 0}},
        {"half-covered red", {128, 0, 0, 255}, {255, 127, 127, 255}, {255, 0, 0, 128}},
        // Renders that disagree with the rule (white darker than black) stay in range.
        {"alpha above 1 is clamped", {200, 10, 0, 255}, {100, 10, 0, 255}, {200, 10, 0, 255}},
        {"colour above 1 is clamped", {50, 200, 0, 255}, {150, 255, 0, 255}, {82, 255, 0, 155}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::CapturedImage onBlack{1, 1, std::vector<uint8_t>(c.black, c.black + 4)};
        engine::CapturedImage onWhite{1, 1, std::vector<uint8_t>(c.white, c.white + 4)};
        auto out = ScreenShotScript::ComposeTransparent(onBlack, onWhite);
        // An assertion that stops the test, since the loop below would otherwise index past a
        // shorter result.
        ASSERT_EQ(out.rgba.size(), 4u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(out.rgba[i], c.want[i]) << "channel " << i;
    }
    // Renders of different sizes give no picture rather than reading past one of them.
    engine::Runtime rt;  // for the log line
    engine::CapturedImage small{1, 1, std::vector<uint8_t>(4)};
    engine::CapturedImage big{2, 1, std::vector<uint8_t>(8)};
    EXPECT_TRUE(ScreenShotScript::ComposeTransparent(small, big).empty());
}

// One tool runs through all rows, so the number climbs from 1 to 5. What remains of a prefix is
// the part after its last slash or backslash; "../" leaves nothing, and the file is named by its
// number alone.
TEST_F(Shots, ImagePrefixNamesAFileInTheWorkingFolderNeverAFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"Image ", "Image 1.png"},
        {"../../etc/shot", "shot2.png"},
        {"/var/shots/store ", "store 3.png"},
        {"C:\\shots\\promo", "promo4.png"},
        {"../", "5.png"},
    };
    rt->Step(kShotFrame);
    for (const auto& [prefix, file] : cases) {
        tool->ImagePrefix = prefix;
        Press("f");
        EXPECT_EQ(written.back().path, InData(file)) << prefix;
    }
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "is not a plain file name"));
}

// Covers two causes of failure: no renderer at all, then a scale that cannot be used. A failed
// capture still takes a number, as imageName is 1 after the first press.
TEST_F(Shots, ACaptureThatCannotBeMadeSaysSoAndNeverClaimsItWasDone) {
    rt->prefs().SetInt("ImageName", -7);  // an odd stored value starts over at 1
    rt->Step(kShotFrame);
    rt->State<engine::ScreenCapture>().render = nullptr;  // no front end in this process
    Press("f");
    EXPECT_EQ(tool->imageName(), 1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Screen Shot not saved to"));
    EXPECT_FALSE(log->Contains("Done Screen Shot Capture"));

    // With the renderer back, the failures that follow are due to the scale; clearing the log lets
    // the count below start from zero.
    InstallFakeFrontEnd();
    log->Clear();
    // A scale of 1000000 would ask for 40,000,000 by 20,000,000 pixels, a product far beyond a
    // 32-bit int. All three values are turned down before a render is requested.
    for (int scale : {0, -3, 1000000}) {
        tool->resolutionX = scale;
        Press("f");
    }
    EXPECT_TRUE(written.empty());
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(log->Count("Screen Shot not saved to"), 3u);
}

TEST_F(Shots, PPausesAndResumesTheGame) {
    rt->Step(kShotFrame);
    Press("p");
    EXPECT_TRUE(tool->paused());
    EXPECT_EQ(rt->time().timeScale, 0);
    EXPECT_TRUE(log->Contains("Pause"));
    // This press arrives while timeScale is 0, so the tool has to keep reading keys when game time
    // stands still.
    Press("p");
    EXPECT_FALSE(tool->paused());
    EXPECT_EQ(rt->time().timeScale, 1);
    EXPECT_TRUE(log->Contains("Resume"));
}

// Scale 1 keeps the many pictures at 40 by 20. At 12 pictures a second, 120 steps allow 24 at
// most; the lower bound of 12 leaves room for the frames in which a capture holds time.
TEST_F(Shots, ASequenceCapturesAtItsFrameRateUntilOAndGivesTimeBack) {
    tool->resolutionX = 1;
    tool->VideoRecordingFPS = 12;
    rt->Step(kShotFrame);
    Press("i");
    EXPECT_TRUE(tool->takingScreenShots());
    for (int i = 0; i < 120; ++i) rt->Step(kShotFrame);
    // Two seconds of play; each capture also stops time for its own frame.
    const size_t recorded = written.size();
    EXPECT_GE(recorded, 12u);
    EXPECT_LE(recorded, 24u);
    // The last number equals the count of files, so the sequence neither skips nor repeats a
    // number.
    EXPECT_EQ(written.back().path, InData("Image " + std::to_string(recorded) + ".png"));
    // Time is running between captures, or the game would stand still in every picture.
    EXPECT_GT(rt->time().time, 1.0);

    Press("o");
    EXPECT_FALSE(tool->takingScreenShots());
    EXPECT_EQ(rt->time().timeScale, 1);
    const size_t afterStop = written.size();
    // Another second of play would add about 12 pictures if the sequence were still running.
    for (int i = 0; i < 60; ++i) rt->Step(kShotFrame);
    EXPECT_EQ(written.size(), afterStop);
}

TEST_F(Shots, ASequenceWithoutAFrameRateAboveZeroRecordsNothing) {
    rt->Step(kShotFrame);
    // NaN compares false with everything, so a check written as fps <= 0 would let it through; the
    // tool must accept a rate only when it is above zero.
    for (float fps : {0.0f, -5.0f, std::nanf("")}) {
        tool->VideoRecordingFPS = fps;
        Press("i");
        for (int i = 0; i < 30; ++i) rt->Step(kShotFrame);
        EXPECT_FALSE(tool->takingScreenShots()) << fps;
    }
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(rt->time().timeScale, 1);
    EXPECT_EQ(log->Count("no sequence is recorded"), 3u);
}

TEST_F(Shots, TheCameraFliesLooksAndZoomsWithinItsLimitsOnlyWhenAllowed) {
    auto& in = rt->input();
    auto& t = tool->transform();
    rt->Step(kShotFrame);
    // The key stays down past the first check, so the same held key starts to move the camera once
    // AllowMovement is set.
    in.KeyDown("w");
    for (int i = 0; i < 30; ++i) rt->Step(kShotFrame);
    EXPECT_NEAR(t.position().z, 0, 1e-4f);  // AllowMovement is off

    tool->AllowMovement = true;
    // 60 steps at speed 20 give 20 units along z; the 30 steps of "d" give 10 along x. One step is
    // 20 / 60 = 0.33 units, so the tolerance of 0.5 forgives a single frame of difference.
    for (int i = 0; i < 60; ++i) rt->Step(kShotFrame);
    in.KeyUp("w");
    in.KeyDown("d");
    for (int i = 0; i < 30; ++i) rt->Step(kShotFrame);
    in.KeyUp("d");
    rt->Step(kShotFrame);
    EXPECT_NEAR(t.position().z, 20, 0.5f);  // MoveSpeed 20 for a second
    EXPECT_NEAR(t.position().x, 10, 0.5f);

    // Pitch stops at maximumY however far the mouse goes.
    for (int i = 0; i < 10; ++i) {
        in.MoveMouse(in.mousePosition() + engine::Vec2{0, 10});
        rt->Step(kShotFrame);
    }
    EXPECT_FLOAT_EQ(tool->rotationY(), 60);

    // The camera is pitched by now, so the zoom is measured as a distance and not along one axis.
    const engine::Vec3 before = t.position();
    tool->MaxZoom = 1.5f;
    in.Scroll(10);  // one notch of the wheel axis
    rt->Step(kShotFrame);
    EXPECT_FLOAT_EQ(tool->zoomAmount(), 1);
    // min(wheel 1, room left 1.5 - 1) x ZoomSpeed 10.
    EXPECT_NEAR(engine::Vec3::Distance(before, t.position()), 5, 1e-3f);
    const engine::Vec3 atLimit = t.position();
    in.Scroll(10);  // one notch of the wheel axis
    rt->Step(kShotFrame);
    // The amount goes from 1 towards 2 and is held at 1.5. The room left is then 0, so the camera
    // does not move although the wheel did.
    EXPECT_FLOAT_EQ(tool->zoomAmount(), 1.5f);
    EXPECT_NEAR(engine::Vec3::Distance(atLimit, t.position()), 0, 1e-3f);
    EXPECT_TRUE(log->Contains("Zoom Value 1"));
    // std::clamp is undefined when its lower bound is above its upper one; the expected result for
    // a negative limit is a zoom of 0.
    tool->MaxZoom = -1;  // a broken limit must not leave clamp an empty range
    in.Scroll(-10);
    rt->Step(kShotFrame);
    EXPECT_FLOAT_EQ(tool->zoomAmount(), 0);
}

}  // namespace

namespace {

TEST_F(Shots, TheCursorLockFollowsLockCurserEvenWhileTimeStandsAndEndsWithTheTool) {
    rt->Step(kShotFrame);
    EXPECT_FALSE(rt->app().cursorLocked);
    tool->LockCurser = true;
    rt->time().timeScale = 0;  // a sequence or a pause: no physics step runs
    rt->Step(kShotFrame);
    EXPECT_TRUE(rt->app().cursorLocked);
    tool->LockCurser = false;
    rt->Step(kShotFrame);
    EXPECT_FALSE(rt->app().cursorLocked);
    tool->LockCurser = true;
    rt->Step(kShotFrame);
    // The object is destroyed with LockCurser still true, so the release has to come from the
    // tool's own end. The next Step lets the destruction take place.
    rt->Destroy(&tool->gameObject());
    rt->Step(kShotFrame);
    EXPECT_FALSE(rt->app().cursorLocked);
}

}  // namespace
