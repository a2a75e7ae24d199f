#pragma once
// The driven truck's own sounds, which SDL_mixer cannot make by itself: the engine note, a looped
// clip read faster or slower as the engine turns (the mixer has no pitch), the reverse beeper and
// the air brakes letting go. They are mixed in software into the mixer's output, so they take no
// channel from the game's audio sources, and they follow the effects volume.
#include <atomic>
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace frontend {

// What the driven truck is doing, as far as its sound goes. The app fills it from the vehicle.
struct DriveSound {
    bool driving = false;  // a vehicle is driven and its engine runs
    float speedShare = 0;  // speed over the gear's top speed, 0..1
    float throttle = 0;    // 0..1, what the engine pulls with
    float brake = 0;       // 0..1
    bool reversing = false;
    float speed = 0;  // m/s along the heading, negative backing up
};

// The engine note's playback rate: 1 at idle, rising with road speed and a little more under
// throttle (the engine labours). Values outside 0..1, or not numbers, are clamped or count as 0.
float EnginePitch(float speedShare, float throttle);

// The effects volume as a factor: the mixer's "EffectsVolume" (decibels, 0 when it was never
// exposed) and the listener's volume. At -80 dB and below it is silence.
float EffectsGain(engine::Runtime& rt);

// A mono clip read in a loop, or once, at any rate, with linear interpolation: pitch 2 plays it
// an octave up.
class ClipVoice {
public:
    void SetClip(std::vector<float> samples, int rate);
    bool empty() const { return samples_.empty() || rate_ <= 0; }
    bool loop = true;
    void Restart() { pos_ = 0; }
    void Finish() { pos_ = static_cast<double>(samples_.size()); }
    bool finished() const { return !loop && pos_ >= static_cast<double>(samples_.size()); }
    // Adds `frames` interleaved frames at `outRate` to `out`, at `pitch`, the gain moving
    // linearly from `gainFrom` to `gainTo` over the block so that no change clicks.
    void MixInto(float* out, int frames, int channels, int outRate, float pitch, float gainFrom,
                 float gainTo);

private:
    std::vector<float> samples_;
    int rate_ = 0;
    double pos_ = 0;
};

// When the air brakes hiss: as the brake is let go after it was held for a moment (a tap of the
// pedal does not empty the chamber).
class BrakeHissCue {
public:
    // True on the frame the hiss starts.
    bool Update(const DriveSound& sound, float dt);

private:
    float held_ = 0;
};

// Reads a clip of the resources as mono floats at its own rate; false, with one warning, when
// it is absent or unreadable.
bool LoadMonoClip(engine::Runtime& rt, const std::string& name, std::vector<float>& samples,
                  int& rate);

class EngineVoice {
public:
    EngineVoice() = default;
    ~EngineVoice();
    EngineVoice(const EngineVoice&) = delete;
    EngineVoice& operator=(const EngineVoice&) = delete;

    // Reads the clips ("engine", "reverse-beep", "air-hiss"); a missing one stays silent.
    void Load(engine::Runtime& rt);
    // Mixes into the open mixer's output from now on; false when no mixer is open or its format
    // is not one this can write.
    bool Attach();
    // Once a frame: what the truck does now, and the volumes.
    void Update(engine::Runtime& rt, const DriveSound& sound, float dt);
    // Adds one block of sound to `out` (interleaved floats, -1..1), as the mixer's callback
    // does. Public so the sound can be checked without a device.
    void Render(float* out, int frames, int channels, int rate);
    float targetPitch() const { return pitch_.load(std::memory_order_relaxed); }

private:
    static void MixerEffect(int channel, void* stream, int length, void* self);

    bool attached_ = false;
    int outRate_ = 0, outChannels_ = 0;  // the open mixer's, set before the effect runs
    BrakeHissCue hissCue_;
    bool beeping_ = false;
    // Written by the game's thread, read by the audio thread.
    std::atomic<float> pitch_{1}, engineGain_{0}, beepGain_{0}, hissGain_{0};
    std::atomic<unsigned> beepStarts_{0}, hissStarts_{0};
    // The audio thread's own.
    ClipVoice engine_, beep_, hiss_;
    float playedPitch_ = 1, playedEngine_ = 0, playedBeep_ = 0, playedHiss_ = 0;
    unsigned seenBeeps_ = 0, seenHisses_ = 0;
};

}  // namespace frontend
