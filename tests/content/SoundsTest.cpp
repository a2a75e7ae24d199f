// Every sound of the shipped scenes answers to the player's volumes, the siren sounds the first
// time it is switched on, and looped clips wrap without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "engine/Audio.h"
#include "engine/Runtime.h"
#include "tests/content/GamePlayFixture.h"

namespace {

// Loads `scene`, lets it settle and mutes the music or the effects: every source left audible
// is returned by name.
std::vector<std::string> AudibleWith(const std::string& scene, float musicDb, float effectsDb) {
    engine::Runtime rt(contenttest::ShippedAssets());
    content::RegisterContent(rt);
    EXPECT_TRUE(rt.scenes().LoadNow(scene));
    for (int f = 0; f < 3; ++f) rt.Step(1.0f / 60);
    rt.mixer().SetFloat("MusicVolume", musicDb);
    rt.mixer().SetFloat("EffectsVolume", effectsDb);
    std::vector<std::string> audible;
    for (auto* s : rt.FindObjectsOfType<engine::AudioSource>(true))
        if (rt.mixer().Gain(s->outputAudioMixerGroup.get()) > 0)
            audible.push_back(s->gameObject().name());
    return audible;
}

TEST(Sounds, EverySourceOfEverySceneFollowsAVolume) {
    for (const char* scene : {"MainMenu", "GamePlay"}) {
        EXPECT_EQ(AudibleWith(scene, -80, -80), std::vector<std::string>{}) << scene;
        // With only the effects muted, the music still plays, in missions as in menus.
        const auto music = AudibleWith(scene, 0, -80);
        EXPECT_FALSE(music.empty()) << scene;
        EXPECT_EQ(std::count(music.begin(), music.end(), "Horn"), 0) << scene;
        EXPECT_EQ(std::count(music.begin(), music.end(), "LightsAndSiren"), 0) << scene;
    }
}

TEST(Sounds, TheMissionsMusicPlaysAndTheSirenSoundsOnItsFirstSwitchOn) {
    contenttest::GamePlayRun run(0);
    auto* music = run.Find("Music")->GetComponent<engine::AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());

    auto* bar = run.Find("LightsAndSiren");
    auto* siren = bar->GetComponent<engine::AudioSource>();
    EXPECT_EQ(siren->playCount(), 0u);
    bar->SendMessage("sirenOnOff");
    run.Run(0.1f);
    EXPECT_TRUE(siren->isPlaying());
    EXPECT_EQ(siren->playCount(), 1u);
    bar->SendMessage("sirenOnOff");
    run.Run(0.1f);
    EXPECT_FALSE(siren->isPlaying());
}

// The samples of a 16-bit or 8-bit mono PCM file, as 16-bit values.
std::vector<int> Samples(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), {});
    auto u32 = [&](size_t i) { return b[i] | b[i + 1] << 8 | b[i + 2] << 16 | b[i + 3] << 24; };
    int bits = 16;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + static_cast<long>(at),
                             b.begin() + static_cast<long>(at) + 4);
        const size_t size = u32(at + 4);
        if (id == "fmt ") bits = b[at + 22];
        if (id == "data") {
            std::vector<int> out;
            for (size_t i = at + 8; i + (bits / 8) <= std::min(b.size(), at + 8 + size);
                 i += bits / 8)
                out.push_back(bits == 8 ? (b[i] - 128) * 256
                                        : static_cast<int16_t>(b[i] | b[i + 1] << 8));
            return out;
        }
        at += 8 + size + (size & 1);
    }
    return {};
}

TEST(Sounds, LoopedClipsWrapNoSharperThanTheyPlay) {
    // The bend of the wave across the loop point (its second difference) against the bends
    // inside the clip: a jump at the wrap shows as a bend far above what the clip itself holds.
    for (const char* clip :
         {"engine.wav", "reverse-beep.wav", "siren.wav", "Sounds/Music/Background Music.wav"}) {
        const auto s = Samples(std::string(HAULROAD_ASSETS_DIR) + "/audio/" + clip);
        ASSERT_GT(s.size(), 100u) << clip;
        const size_t n = s.size();
        std::vector<int> bends;
        for (size_t i = 1; i + 1 < n; ++i)
            bends.push_back(std::abs(s[i - 1] - 2 * s[i] + s[i + 1]));
        std::sort(bends.begin(), bends.end());
        const int usual = bends[bends.size() * 99 / 100];
        const int wrap = std::max(std::abs(s[n - 2] - 2 * s[n - 1] + s[0]),
                                  std::abs(s[n - 1] - 2 * s[0] + s[1]));
        EXPECT_LE(wrap, usual) << clip;
    }
}

}  // namespace
