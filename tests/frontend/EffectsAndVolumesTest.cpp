// What the UI framework asks of the front end: drop shadows and outlines drawn under their
// graphic, and mixer groups whose decibel volumes reach the SDL_mixer channels.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/GraphicEffect.h"
#include "engine/Runtime.h"
#include "frontend/audio/AudioPlayer.h"
#include "frontend/Offscreen.h"
#include "tests/frontend/UiTestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;

fs::path Folder(const char* what) {
    fs::path p =
        fs::temp_directory_path() / ("haulroad-effects-" + std::to_string(getpid()) + "-" + what);
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// An effect as a kit would make one: the front end sees only its look.
class TestEffect : public engine::GraphicEffect {
public:
    engine::GraphicEffectLook look;
    engine::GraphicEffectLook Look() const override { return look; }
};

struct Pixel {
    int r, g, b;
};

Pixel At(SDL_Surface* s, int x, int yFromBottom) {
    const int row = s->h - 1 - yFromBottom;
    const auto* p = static_cast<const Uint8*>(s->pixels) + row * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

// A black screen of w x h pixels with one screen canvas to put controls on.
engine::GameObject* BlackScreenCanvas(engine::Runtime& rt, int w, int h) {
    rt.screen().width = w;
    rt.screen().height = h;
    auto* cam = rt.CreateObject("Main Camera");
    cam->set_tag("MainCamera");
    cam->AddComponent<engine::Camera>()->backgroundColor = Color::Black();
    auto* canvas = rt.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    return canvas;
}

bool IsColour(Pixel p, int r, int g, int b) {
    return std::abs(p.r - r) <= 12 && std::abs(p.g - g) <= 12 && std::abs(p.b - b) <= 12;
}

TEST(FrontendEffects, ShadowsAndOutlinesAreDrawnUnderTheirImage) {
    fs::path dir = Folder("draw");
    engine::Runtime rt(engine::RuntimeOptions{.dataFolder = {}, .assetsRoot = "", .seed = 1});
    auto* canvas = BlackScreenCanvas(rt, 200, 100);
    auto place = [&](const char* name, float x) {
        auto* o = rt.CreateObject(name, &canvas->transform());
        auto* r = o->AddComponent<engine::RectTransform>();
        r->anchorMin = r->anchorMax = r->pivot = {0, 0};
        r->anchoredPosition = {x, 40};
        r->sizeDelta = {30, 30};
        o->AddComponent<engine::Image>()->color = {1, 1, 1, 1};
        return o;
    };
    auto* shadowed = place("Shadowed", 20);
    auto& s = shadowed->AddComponent<TestEffect>()->look;
    s.kind = engine::GraphicEffectLook::Kind::Shadow;
    s.color = {1, 0, 0, 1};
    s.distance = {8, -8};  // right and down
    auto* outlined = place("Outlined", 120);
    auto& o = outlined->AddComponent<TestEffect>()->look;
    o.kind = engine::GraphicEffectLook::Kind::Outline;
    o.color = {0, 0, 1, 1};
    o.distance = {5, 5};
    const std::string path = (dir / "effects.png").string();
    ASSERT_TRUE(frontend::SaveScreenshot(rt, path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_TRUE(IsColour(At(img, 35, 55), 255, 255, 255));  // the image on top of its shadow
    EXPECT_TRUE(IsColour(At(img, 55, 36), 255, 0, 0));      // the shadow, right and below
    EXPECT_TRUE(IsColour(At(img, 25, 72), 0, 0, 0));        // nothing above-left
    EXPECT_TRUE(IsColour(At(img, 117, 55), 0, 0, 255));     // the outline on the left
    EXPECT_TRUE(IsColour(At(img, 153, 55), 0, 0, 255));     // and on the right
    EXPECT_TRUE(IsColour(At(img, 135, 55), 255, 255, 255));
    SDL_FreeSurface(img);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST(FrontendEffects, GradientsColourAndShinesLightTheirGraphicOnly) {
    fs::path dir = Folder("overlays");
    engine::Runtime rt(engine::RuntimeOptions{.dataFolder = {}, .assetsRoot = "", .seed = 1});
    auto* canvas = BlackScreenCanvas(rt, 300, 100);
    auto place = [&](const char* name, float x, float y, float w, float h) {
        auto* o = rt.CreateObject(name, &canvas->transform());
        auto* r = o->AddComponent<engine::RectTransform>();
        r->anchorMin = r->anchorMax = r->pivot = {0, 0};
        r->anchoredPosition = {x, y};
        r->sizeDelta = {w, h};
        return o;
    };
    using Kind = engine::GraphicEffectLook::Kind;
    // A white image, red on the left running to blue on the right.
    auto* graded = place("Graded", 10, 10, 100, 40);
    graded->AddComponent<engine::Image>()->color = Color::White();
    auto& g = graded->AddComponent<TestEffect>()->look;
    g.kind = Kind::Gradient;
    g.corners[0] = g.corners[2] = Color::Red();
    g.corners[1] = g.corners[3] = Color{0, 0, 1, 1};
    // A grey image with an upright band of light half way across.
    auto* shone = place("Shone", 130, 10, 100, 40);
    shone->AddComponent<engine::Image>()->color = {0.4f, 0.4f, 0.4f, 1};
    auto& sh = shone->AddComponent<TestEffect>()->look;
    sh.kind = Kind::Shine;
    sh.position = 0.5f;
    sh.width = 0.3f;
    sh.brightness = 1;
    sh.rotation = 90;
    // A text with the same band: it lights the letters, not the gaps between them.
    auto* text = place("ShoneText", 10, 60, 280, 36);
    auto* t = text->AddComponent<engine::Text>();
    t->text = "I I I I I I I I I I I I";
    t->fontSize = 30;
    t->color = {0.4f, 0.4f, 0.4f, 1};
    auto& ts = text->AddComponent<TestEffect>()->look;
    ts = sh;
    const std::string path = (dir / "overlays.png").string();
    ASSERT_TRUE(frontend::SaveScreenshot(rt, path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const Pixel left = At(img, 14, 30), right = At(img, 106, 30), middle = At(img, 60, 30);
    EXPECT_GT(left.r, 220);
    EXPECT_LT(left.b, 35);
    EXPECT_GT(right.b, 220);
    EXPECT_LT(right.r, 35);
    EXPECT_NEAR(middle.r, middle.b, 20);
    // The band: bright in its middle, the image's own grey away from it.
    EXPECT_GT(At(img, 180, 30).r, 220);
    EXPECT_TRUE(IsColour(At(img, 135, 30), 102, 102, 102));
    EXPECT_TRUE(IsColour(At(img, 225, 30), 102, 102, 102));
    // On the text: the brightest letter pixel is under the band, and the background between the
    // letters there stays black.
    int litInk = 0, darkGap = 0;
    for (int x = 135; x < 165; ++x) {
        const Pixel p = At(img, x, 78);
        if (p.r > 200) ++litInk;
        if (p.r < 10) ++darkGap;
    }
    EXPECT_GT(litInk, 0) << "the band lights the letters under it";
    EXPECT_GT(darkGap, 0) << "and not the gaps";
    int farInk = 0;
    for (int x = 12; x < 60; ++x) farInk += At(img, x, 78).r > 200 ? 1 : 0;
    EXPECT_EQ(farInk, 0) << "letters away from the band keep their grey";
    SDL_FreeSurface(img);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// The volume of the one channel that plays, or -1.
int PlayingVolume() {
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_Playing(ch)) return Mix_Volume(ch, -1);
    return -1;
}

TEST(FrontendVolumes, AGroupsDecibelVolumeScalesItsSourcesOnTheMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::path dir = Folder("audio");
    frontendtest::WriteTone(dir / "music.wav", 2.0f);
    engine::Runtime rt;
    frontend::AudioPlayer audio;
    if (!audio.Open()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    rt.mixer().Expose("MusicVolume", 0);
    rt.mixer().BindGroupVolume("Music", "MusicVolume");
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "music";
    clip->path = (dir / "music.wav").string();
    clip->length = 2;
    auto* src = rt.CreateObject("Music")->AddComponent<engine::AudioSource>();
    src->clip = clip;
    src->loop = true;
    src->outputAudioMixerGroup = rt.mixer().Group("Music");
    src->Play();
    rt.Step(0.02f);
    audio.Update(rt);
    EXPECT_EQ(PlayingVolume(), MIX_MAX_VOLUME);  // 0 dB: full
    rt.mixer().SetFloat("MusicVolume", -6);
    audio.Update(rt);
    EXPECT_NEAR(PlayingVolume(), MIX_MAX_VOLUME / 2, 2);
    rt.mixer().SetFloat("MusicVolume", -80);
    audio.Update(rt);
    EXPECT_EQ(PlayingVolume(), 0);  // silent, still playing
    unsetenv("SDL_AUDIODRIVER");
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
