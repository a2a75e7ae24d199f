// Screen capture through the front end's offscreen drawing: the size multiple, what each view
// holds, the camera's own clear colour, and the PNG that comes out.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "engine/ScreenCapture.h"
#include "frontend/Capture.h"

namespace {

namespace fs = std::filesystem;
using engine::CaptureRequest;
using engine::CaptureView;
using engine::Color;
using engine::GameObject;
using Rgba = std::array<int, 4>;

Rgba PixelOf(const engine::CapturedImage& image, int x, int y) {
    const uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2], p[3]};
}

::testing::AssertionResult Near(Rgba got, Rgba want, int tolerance = 12) {
    for (size_t i = 0; i < 4; ++i)
        if (std::abs(got[i] - want[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "pixel (" << got[0] << ", " << got[1] << ", " << got[2] << ", " << got[3]
                   << "), wanted (" << want[0] << ", " << want[1] << ", " << want[2] << ", "
                   << want[3] << ")";
    return ::testing::AssertionSuccess();
}

// A 160x100 screen: a red box in the world at the origin, 10 m across, seen by a camera with a
// blue backdrop, and a green screen panel in the bottom-left corner.
class Capture : public ::testing::Test {
protected:
    Capture() {
        rt.screen().width = 160;
        rt.screen().height = 100;
        rt.log().AddSink(log);
        frontend::InstallScreenCapture(rt);
        GameObject* cam = rt.CreateObject("Main Camera");
        cam->set_tag("MainCamera");
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->backgroundColor = {0, 0, 1, 1};
        camera->orthographic = true;
        camera->orthographicSize = 25;  // 50 m over 100 pixels: 2 pixels a metre
        GameObject* box = rt.CreateObject("Box");
        box->transform().set_localScale({10, 1, 10});
        box->AddComponent<engine::MeshRenderer>()->color = Color::Red();
        GameObject* canvas = rt.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        GameObject* panel = rt.CreateObject("Panel", &canvas->transform());
        auto* r = panel->AddComponent<engine::RectTransform>();
        r->anchorMin = r->anchorMax = r->pivot = {0, 0};
        r->sizeDelta = {30, 20};
        panel->AddComponent<engine::Image>()->color = Color::Green();
    }
    engine::CapturedImage Render(CaptureRequest request) {
        engine::CapturedImage image;
        EXPECT_TRUE(rt.State<engine::ScreenCapture>().Render(rt, request, image));
        return image;
    }

    engine::Runtime rt;
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
};

TEST_F(Capture, EverythingAtAMultipleOfTheScreenShowsTheWorldAndTheUi) {
    auto image = Render({CaptureView::Everything, 3, false, {}});
    ASSERT_EQ(image.width, 480);
    ASSERT_EQ(image.height, 300);
    EXPECT_TRUE(Near(PixelOf(image, 240, 150), {255, 0, 0, 255}));   // the box at the centre
    EXPECT_TRUE(Near(PixelOf(image, 30, 20), {0, 255, 0, 255}));     // the panel, scaled too
    EXPECT_FALSE(Near(PixelOf(image, 240, 250), {255, 0, 0, 255}));  // the ground past the box
    // The offscreen driver was only borrowed.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST_F(Capture, TheCameraAloneLeavesTheUiOutAndClearsToItsOwnColourWhenAsked) {
    auto camera = Render({CaptureView::CameraOnly, 1, false, {}});
    EXPECT_TRUE(Near(PixelOf(camera, 80, 50), {255, 0, 0, 255}));
    EXPECT_FALSE(Near(PixelOf(camera, 10, 10), {0, 255, 0, 255}));

    // Cleared to a colour, nothing but the world's objects covers it: this is what lets the
    // transparent capture tell the objects from the background.
    for (Color clear : {Color::Black(), Color::White()}) {
        auto image = Render({CaptureView::CameraOnly, 2, true, clear});
        const int c = static_cast<int>(clear.r * 255);
        EXPECT_TRUE(Near(PixelOf(image, 160, 100), {255, 0, 0, 255}));
        EXPECT_TRUE(Near(PixelOf(image, 20, 20), {c, c, c, 255}, 0));
        EXPECT_TRUE(Near(PixelOf(image, 300, 180), {c, c, c, 255}, 0));
    }
}

TEST_F(Capture, APictureIsWrittenAsPngWithItsAlphaAndTopRowFirst) {
    const fs::path dir =
        fs::temp_directory_path() / ("haulroad-capture-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "Image 1.png").string();
    engine::CapturedImage image{3, 2, std::vector<uint8_t>(3 * 2 * 4, 0)};
    uint8_t* top = image.At(0, 1);
    top[0] = 255, top[3] = 255;  // opaque red, top-left
    uint8_t* half = image.At(2, 0);
    half[2] = 200, half[3] = 128;  // half-transparent blue, bottom-right
    ASSERT_TRUE(rt.State<engine::ScreenCapture>().WritePng(image, path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 3);
    EXPECT_EQ(rgba->h, 2);
    const auto* px = static_cast<const uint8_t*>(rgba->pixels);
    EXPECT_EQ((Rgba{px[0], px[1], px[2], px[3]}), (Rgba{255, 0, 0, 255}));
    const uint8_t* br = px + rgba->pitch + 2 * 4;
    EXPECT_EQ((Rgba{br[0], br[1], br[2], br[3]}), (Rgba{0, 0, 200, 128}));
    SDL_FreeSurface(rgba);
    EXPECT_TRUE(log->Contains("Screen capture saved to " + path));

    // An unwritable place is an error line, not a crash or a claim of success.
    EXPECT_FALSE(
        rt.State<engine::ScreenCapture>().WritePng(image, (dir / "no/such/x.png").string()));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Cannot write"));
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST_F(Capture, ASizeOutsideWhatCanBeDrawnIsRefusedBeforeDrawing) {
    auto& capture = rt.State<engine::ScreenCapture>();
    engine::CapturedImage image;
    // 160 x 103 = 16480 pixels, past the largest side; 2^31 / 160 would wrap a 32-bit product.
    for (int scale : {0, -1, 103, 13421773}) {
        EXPECT_FALSE(capture.Render(rt, {CaptureView::Everything, scale, false, {}}, image))
            << scale;
        EXPECT_TRUE(image.empty());
    }
    EXPECT_EQ(log->Count("a capture is 1 to 16384 pixels a side"), 4u);
    int w = 0, h = 0;
    EXPECT_TRUE(engine::ScreenCapture::CaptureSize(rt, 102, w, h));
    EXPECT_EQ(w, 16320);
}

TEST_F(Capture, ATextInTheIconFontDrawsTheIconNotTheDefaultFontsPlaceholder) {
    if (!fs::exists("/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf"))
        GTEST_SKIP() << "fonts-font-awesome is not installed";
    GameObject* canvas = rt.FindAny("Canvas");
    GameObject* o = rt.CreateObject("Glyph", &canvas->transform());
    auto* r = o->AddComponent<engine::RectTransform>();
    r->anchorMin = r->anchorMax = r->pivot = {0, 1};
    r->sizeDelta = {60, 60};
    auto* glyph = o->AddComponent<engine::Text>();
    glyph->text = "\xEF\x80\x80";  // U+F000, the glass icon
    glyph->fontSize = 48;
    auto lit = [&](const std::string& font) {
        glyph->font = font;
        auto image = Render({CaptureView::Everything, 1, false, {}});
        std::vector<bool> mask;
        for (int y = 40; y < 100; ++y)
            for (int x = 0; x < 60; ++x) mask.push_back(PixelOf(image, x, y)[0] > 200);
        return mask;
    };
    const auto icon = lit("FontAwesome"), placeholder = lit("");
    const auto count = [](const std::vector<bool>& m) {
        return std::count(m.begin(), m.end(), true);
    };
    EXPECT_GT(count(icon), 100);  // the glass is a solid shape
    EXPECT_NE(icon, placeholder);
    EXPECT_FALSE(log->Contains("Icon font not found"));
}

}  // namespace
