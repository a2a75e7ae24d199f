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
#include "frontend/AudioPlayer.h"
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

bool IsColour(Pixel p, int r, int g, int b) {
    return std::abs(p.r - r) <= 12 && std::abs(p.g - g) <= 12 && std::abs(p.b - b) <= 12;
}

TEST(FrontendEffects, ShadowsAndOutlinesAreDrawnUnderTheirImage) {
    fs::path dir = Folder("draw");
    engine::Runtime rt(engine::RuntimeOptions{.dataFolder = {}, .assetsRoot = "", .seed = 1});
    rt.screen().width = 200;
    rt.screen().height = 100;
    auto* cam = rt.CreateObject("Main Camera");
    cam->set_tag("MainCamera");
    cam->AddComponent<engine::Camera>()->backgroundColor = Color::Black();
    auto* canvas = rt.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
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
