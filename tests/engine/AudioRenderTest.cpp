/*
 * Drives the mixer, the audio sources, the quality settings and the main camera look-up through a
 * runtime, a new one for each test. Playback is moved on by running frames, so a source's state
 * and position can be read between runs.
 */
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Render.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

TEST(Audio, MixerGroupsAndExposedParameters) {
    Runtime rt;
    AudioMixer& mixer = rt.mixer();
    auto music = mixer.Group("Music");
    EXPECT_EQ(mixer.Group("Music"), music);
    EXPECT_EQ(mixer.FindGroup("Sfx"), nullptr);
    // Starts at a value nobody sets, so that a failed GetFloat can be seen to leave it alone.
    float v = 123;
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", -10));  // never exposed
    EXPECT_FALSE(mixer.GetFloat("MusicVolume", v));
    EXPECT_FLOAT_EQ(v, 123);
    mixer.Expose("MusicVolume", 0);
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -80));
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", v));
    EXPECT_FLOAT_EQ(v, -80);
}

TEST(Audio, SourcesPlayLoopStopAndFallSilentWhenDisabled) {
    Runtime rt;
    auto clip = rt.resources().MakeAudioClip("engine", 0.5f);
    AudioSource* once = nullptr;
    AudioSource* looping = nullptr;
    AudioSource* silent = nullptr;
    {
        // The scope lets clip, loop and playOnAwake be set before the sources awake; the playing
        // state is checked after it closes.
        Runtime::BuildScope build(rt);
        once = rt.CreateObject("once")->AddComponent<AudioSource>();
        once->clip = clip;  // plays on awake
        looping = rt.CreateObject("loop")->AddComponent<AudioSource>();
        looping->clip = clip;
        looping->loop = true;
        silent = rt.CreateObject("silent")->AddComponent<AudioSource>();
        silent->clip = clip;
        silent->playOnAwake = false;
    }
    EXPECT_TRUE(once->isPlaying());
    EXPECT_FALSE(silent->isPlaying());
    EXPECT_EQ(once->playCount(), 1u);
    rt.time().timeScale = 0;  // sound runs on real time
    rt.Run(0.75f, 100);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looping->isPlaying());
    // 0.75 s of a 0.5 s clip is one full round plus 0.25 s; the tolerance absorbs the rounding of
    // 100 frames.
    EXPECT_NEAR(looping->time(), 0.25f, 0.02f);

    looping->set_enabled(false);
    EXPECT_FALSE(looping->isPlaying());
    silent->PlayOneShot(clip);
    EXPECT_EQ(silent->playCount(), 1u);
    EXPECT_EQ(silent->lastOneShot, clip);
    silent->clip = nullptr;
    silent->Play();  // nothing to play
    EXPECT_FALSE(silent->isPlaying());
}

TEST(Render, QualityLevelsAndTheMainCamera) {
    Runtime rt;
    QualitySettings& q = rt.quality();
    // A valid level first, so that the two ignored calls have a value to preserve.
    q.SetQualityLevel(4);
    q.SetQualityLevel(-1);  // outside the list: ignored
    q.SetQualityLevel(99);
    EXPECT_EQ(q.GetQualityLevel(), 4);

    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* off = rt.CreateObject("off");
    off->set_tag("MainCamera");
    // Tagged and created first but disabled, so the look-up has to pass over it to reach the
    // enabled camera.
    off->AddComponent<Camera>()->set_enabled(false);
    GameObject* on = rt.CreateObject("on");
    on->set_tag("MainCamera");
    auto* cam = on->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
}

}  // namespace
}  // namespace engine
