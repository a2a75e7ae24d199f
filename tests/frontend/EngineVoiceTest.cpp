// The driven truck's sounds, rendered without a device: the engine note's pitch is measured in
// the samples it makes, and the beeper, the brake hiss and the volumes are heard the same way.
#include "frontend/audio/EngineVoice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;
using frontend::DriveSound;
using frontend::EngineVoice;

constexpr int kRate = 44100;

engine::RuntimeOptions Shipped() {
    engine::RuntimeOptions o;
    o.assetsRoot = HAULROAD_ASSETS_DIR;
    return o;
}

std::vector<float> Render(EngineVoice& v, float seconds) {
    std::vector<float> out(static_cast<size_t>(seconds * kRate), 0.0f);
    // In blocks, as the mixer asks for them.
    for (size_t at = 0; at < out.size(); at += 512)
        v.Render(out.data() + at, static_cast<int>(std::min<size_t>(512, out.size() - at)), 1,
                 kRate);
    return out;
}

float Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float x : s) sum += static_cast<double>(x) * x;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / s.size()));
}

// The fundamental in Hz: the shortest lag at which the sound nearly repeats itself.
float Fundamental(const std::vector<float>& s) {
    const int window = 8192;
    const int minLag = kRate / 200, maxLag = kRate / 20;
    std::vector<float> r(static_cast<size_t>(maxLag + 1), 0.0f);
    float best = 0;
    for (int lag = minLag; lag <= maxLag; ++lag) {
        double xy = 0, xx = 0, yy = 0;
        for (int i = 0; i < window; ++i) {
            xy += s[i] * s[i + lag];
            xx += s[i] * s[i];
            yy += s[i + lag] * s[i + lag];
        }
        r[lag] = static_cast<float>(xy / std::sqrt(xx * yy + 1e-12));
        best = std::max(best, r[lag]);
    }
    for (int lag = minLag + 1; lag < maxLag; ++lag)
        if (r[lag] >= 0.9f * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1])
            return static_cast<float>(kRate) / lag;
    return 0;
}

// How much of the sound lies at `hz` (the Goertzel filter's power, per sample).
float PowerAt(const std::vector<float>& s, float hz) {
    const double k = 2 * std::cos(2 * M_PI * hz / kRate);
    double a = 0, b = 0;
    for (float x : s) {
        const double c = x + k * a - b;
        b = a;
        a = c;
    }
    return static_cast<float>((a * a + b * b - k * a * b) / s.size());
}

struct Voice {
    engine::Runtime rt{Shipped()};
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
    EngineVoice voice;
    Voice() {
        rt.log().AddSink(log);
        voice.Load(rt);
    }
    // Holds `s` for `seconds`, frame by frame, and returns what was heard from `keepFrom` of
    // that time on (by default the last half, once the note has settled).
    std::vector<float> Hold(const DriveSound& s, float seconds = 1.0f, float keepFrom = 0.5f) {
        std::vector<float> heard;
        const int frames = static_cast<int>(seconds * 60);
        for (int f = 0; f < frames; ++f) {
            voice.Update(rt, s, 1.0f / 60);
            std::vector<float> block = Render(voice, 1.0f / 60);
            if (f >= static_cast<int>(frames * keepFrom))
                heard.insert(heard.end(), block.begin(), block.end());
        }
        return heard;
    }
};

DriveSound Driving(float share, float throttle) {
    DriveSound s;
    s.driving = true;
    s.speedShare = share;
    s.throttle = throttle;
    s.speed = share * 19.4f;
    return s;
}

TEST(EngineVoice, TheEngineNoteRisesWithSpeedAndUnderThrottle) {
    Voice v;
    float last = 0;
    for (float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        const float hz = Fundamental(v.Hold(Driving(share, 0.5f)));
        EXPECT_GT(hz, last * 1.05f) << "at " << share << " of top speed";
        last = hz;
    }
    // Idle is the diesel's firing rate; flat out the note is more than an octave up.
    const float idle = Fundamental(v.Hold(Driving(0, 0)));
    EXPECT_NEAR(idle, 35.0f, 3.0f);
    EXPECT_GT(Fundamental(v.Hold(Driving(1, 1))), 2.0f * idle);
    // At one speed, the pedal down raises the note a little and makes it louder.
    const auto coasting = v.Hold(Driving(0.5f, 0));
    const auto pulling = v.Hold(Driving(0.5f, 1));
    EXPECT_GT(Fundamental(pulling), Fundamental(coasting) * 1.05f);
    EXPECT_GT(Rms(pulling), Rms(coasting) * 1.5f);
    // Nonsense from the vehicle is heard as idle, not as a crash or a squeal.
    EXPECT_FLOAT_EQ(frontend::EnginePitch(NAN, INFINITY), 1.0f);
    EXPECT_FLOAT_EQ(frontend::EnginePitch(7, -3), frontend::EnginePitch(1, 0));
}

TEST(EngineVoice, ItFollowsTheEffectsVolumeAndFallsSilentWhenNobodyDrives) {
    enum class Away { No, Paused, UnderAnAd, Unfocused };
    struct Case {
        const char* what;
        bool expose;
        float decibels;
        bool driving;
        Away away;
        float share;  // of the loudness at 0 dB
    };
    const Case cases[] = {
        {"never exposed: full", false, 0, true, Away::No, 1.0f},
        {"0 dB", true, 0, true, Away::No, 1.0f},
        {"-6 dB", true, -6.02f, true, Away::No, 0.5f},
        {"-80 dB: off", true, -80, true, Away::No, 0},
        {"no driven engine", true, 0, false, Away::No, 0},
        {"the game paused", true, 0, true, Away::Paused, 0},
        {"under a full-screen ad", true, 0, true, Away::UnderAnAd, 0},
        {"the window's focus elsewhere", true, 0, true, Away::Unfocused, 0},
    };
    float full = 0;
    for (const Case& c : cases) {
        Voice v;
        if (c.expose) v.rt.mixer().Expose("EffectsVolume", c.decibels);
        if (c.away == Away::Paused) v.rt.SetApplicationPause(true);
        if (c.away == Away::UnderAnAd) v.rt.SetGameSuspended(true);
        if (c.away == Away::Unfocused) v.rt.app().isFocused = false;
        DriveSound s = Driving(0.3f, 0.5f);
        s.driving = c.driving;
        const float rms = Rms(v.Hold(s));
        if (full == 0) full = rms;
        ASSERT_GT(full, 0.01f) << "the engine clip plays";
        EXPECT_NEAR(rms / full, c.share, 0.03f) << c.what;
    }
}

TEST(EngineVoice, TheBeeperSoundsWhileBackingUpAndTheBrakesHissWhenLetGo) {
    Voice v;
    DriveSound back = Driving(0.3f, 0.4f);
    back.reversing = true;
    back.speed = -2;
    DriveSound standing = Driving(0, 0);
    standing.reversing = true;
    // The first beep starts as the truck starts backing up.
    const float beeping = PowerAt(v.Hold(back, 0.4f, 0), 1150);
    const float quiet = PowerAt(v.Hold(standing, 0.4f, 0), 1150);
    EXPECT_GT(beeping, 50 * quiet) << "no beep standing in reverse gear, one backing up";

    // The hiss is high noise, where the engine's rumble has little: it shows in how much the
    // sound changes from one sample to the next.
    const auto roughness = [](const std::vector<float>& s) {
        std::vector<float> d(s.size() - 1);
        for (size_t i = 1; i < s.size(); ++i) d[i - 1] = s[i] - s[i - 1];
        return Rms(d);
    };
    DriveSound braking = Driving(0.2f, 0);
    braking.brake = 1;
    const DriveSound rolling = Driving(0.2f, 0);
    v.Hold(braking, 1.0f);
    const float letGo = roughness(v.Hold(rolling, 0.3f, 0));
    const float after = roughness(v.Hold(rolling, 1.0f));
    EXPECT_GT(letGo, 3 * after);
}

TEST(EngineVoice, TheBrakeHissesOnlyAfterAFirmHold) {
    struct Step {
        float brake;
        float seconds;
        bool hiss;  // on the frame the step starts
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"a tap", {{1, 0.1f, false}, {0, 0.5f, false}}},
        {"a firm hold", {{1, 0.6f, false}, {0, 0.5f, true}}},
        {"half a pedal is no hold", {{0.3f, 2, false}, {0, 0.5f, false}}},
        {"twice", {{1, 0.5f, false}, {0, 0.2f, true}, {1, 0.5f, false}, {0, 0.2f, true}}},
    };
    for (const Case& c : cases) {
        frontend::BrakeHissCue cue;
        for (const Step& st : c.steps) {
            DriveSound s = Driving(0.2f, 0);
            s.brake = st.brake;
            int hisses = 0;
            bool first = false;
            for (int f = 0; f < static_cast<int>(st.seconds * 60); ++f) {
                const bool h = cue.Update(s, 1.0f / 60);
                hisses += h;
                if (f == 0) first = h;
            }
            EXPECT_EQ(first, st.hiss) << c.what;
            EXPECT_EQ(hisses, st.hiss ? 1 : 0) << c.what;
        }
    }
    // Leaving the truck while braking is not letting the brake go.
    frontend::BrakeHissCue cue;
    DriveSound s = Driving(0, 0);
    s.brake = 1;
    for (int f = 0; f < 60; ++f) cue.Update(s, 1.0f / 60);
    s.driving = false;
    s.brake = 0;
    EXPECT_FALSE(cue.Update(s, 1.0f / 60));
}

TEST(EngineVoice, MissingOrBrokenClipsAreLoggedAndStaySilent) {
    const fs::path root =
        fs::temp_directory_path() / ("haulroad-voice-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "audio");
    // A header the resources accept, with nothing a player could decode behind it.
    const char header[] = "RIFF\x10\0\0\0WAVEjunk\x04\0\0\0abcd";
    std::ofstream(root / "audio" / "engine.wav").write(header, sizeof header - 1);
    engine::RuntimeOptions o;
    o.assetsRoot = root.string();
    engine::Runtime rt(o);
    auto log = std::make_shared<engine::CaptureSink>();
    rt.log().AddSink(log);
    EngineVoice voice;
    voice.Load(rt);
    DriveSound s = Driving(1, 1);
    s.reversing = true;
    s.speed = -3;
    voice.Update(rt, s, 1.0f / 60);
    std::vector<float> out(4096, 0.0f);
    voice.Render(out.data(), 4096, 1, kRate);
    EXPECT_EQ(Rms(out), 0.0f);
    bool unreadable = false, missing = false;
    for (const auto& line : log->lines()) {
        unreadable |= line.text.find("engine cannot be read") != std::string::npos;
        missing |= line.text.find("reverse-beep") != std::string::npos;
    }
    EXPECT_TRUE(unreadable);
    EXPECT_TRUE(missing);
    fs::remove_all(root);
}

}  // namespace
