/*
 * Adds a looping engine note, a reverse beep and a brake hiss on top of the finished mix. Update
 * turns the driving state into target pitch, gains and start counters, all held in atomics;
 * MixerEffect runs on the mixer's audio thread and calls Render, which reads them and ramps from
 * what it last played. The played and seen values belong to Render alone, so no lock is taken.
 * Load comes before Attach, because SetClip replaces samples that a registered effect could be
 * reading.
 */
#include "frontend/audio/EngineVoice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace frontend {

namespace {

// Rendering in pieces of this length keeps the scratch buffer at a fixed 256 * 8 = 2048 floats on
// the stack, so the audio callback allocates nothing.
constexpr int kBlockFrames = 256;
constexpr int kVoiceChannels = 8;
// A heavy engine's revs follow the pedal in about this long, so the note glides, never jumps.
constexpr float kPitchGlideSeconds = 0.12f;
// Held at least this long, the brake has filled its chambers: letting go vents them audibly.
constexpr float kHissHold = 0.4f;

// Anything not finite becomes 0, even positive infinity, so a bad input silences instead of going
// to full.
float Unit(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

// A standing truck without throttle plays the clip at 1.0; half speed at full throttle gives 1 +
// 0.6 + 0.2 = 1.8, and the top is 2.4.
float EnginePitch(float speedShare, float throttle) {
    return 1.0f + 1.2f * Unit(speedShare) + 0.2f * Unit(throttle);
}

float EffectsGain(engine::Runtime& rt) {
    float db = 0;
    rt.mixer().GetFloat("EffectsVolume", db);
    // Decibels become a linear factor below: -20 gives 0.1, -80 or less counts as silence, and
    // values above 0 are held at unity.
    if (!std::isfinite(db) || db <= -80.0f) return 0;
    float gain = std::pow(10.0f, std::min(db, 0.0f) / 20.0f) * engine::AudioListener::volume;
    return Unit(gain);
}

void ClipVoice::SetClip(std::vector<float> samples, int rate) {
    samples_ = std::move(samples);
    rate_ = rate;
    pos_ = 0;
}

// Adds to what is already in the buffer, so voices can be layered. The position advances in clip
// samples: a 22050 Hz clip on a 44100 Hz device at pitch 1 steps by 0.5, and every second frame
// falls halfway between two samples.
void ClipVoice::MixInto(float* out, int frames, int channels, int outRate, float pitch,
                        float gainFrom, float gainTo) {
    if (empty() || frames <= 0 || channels <= 0 || outRate <= 0) return;
    if (!std::isfinite(pitch)) pitch = 1;
    const double step = std::clamp(pitch, 0.05f, 8.0f) * static_cast<double>(rate_) / outRate;
    const double n = static_cast<double>(samples_.size());
    for (int f = 0; f < frames; ++f) {
        if (pos_ >= n) {
            if (!loop) return;
            // Keeping the remainder, not restarting at 0, holds the pitch steady across the loop's
            // seam.
            pos_ = std::fmod(pos_, n);
        }
        const size_t i = static_cast<size_t>(pos_);
        const float frac = static_cast<float>(pos_ - static_cast<double>(i));
        const float a = samples_[i];
        // The last sample blends into the first when looping and into silence otherwise, which
        // avoids a click at the end.
        const float b = i + 1 < samples_.size() ? samples_[i + 1] : (loop ? samples_[0] : 0.0f);
        // Counting from f + 1 makes the last frame land on gainTo, where the next block starts: 0
        // to 1 over four frames gives 0.25, 0.5, 0.75, 1.
        const float gain = gainFrom + (gainTo - gainFrom) * static_cast<float>(f + 1) / frames;
        const float s = (a + (b - a) * frac) * gain;
        for (int c = 0; c < channels; ++c) out[f * channels + c] += s;
        pos_ += step;
    }
}

// True for a single update, when the brake is let go after a long enough hold: 0.5 s of braking
// hisses, 0.2 s does not. Leaving the truck clears the hold without a hiss.
bool BrakeHissCue::Update(const DriveSound& sound, float dt) {
    if (!sound.driving) {
        held_ = 0;
        return false;
    }
    if (Unit(sound.brake) >= 0.5f) {
        if (std::isfinite(dt) && dt > 0) held_ += dt;
        return false;
    }
    const bool hiss = held_ >= kHissHold;
    held_ = 0;
    return hiss;
}

// On failure the samples are empty and the rate is 0. The clip keeps its own sample rate, as
// MixInto allows for the difference while playing.
bool LoadMonoClip(engine::Runtime& rt, const std::string& name, std::vector<float>& samples,
                  int& rate) {
    samples.clear();
    rate = 0;
    auto clip = rt.resources().LoadAudioClip(name);  // an absent clip is logged there
    if (!clip || clip->path.empty()) return false;
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(clip->path.c_str(), &spec, &data, &length)) {
        engine::LogWarning("Audio clip " + name + " cannot be read from " + clip->path + ": " +
                           SDL_GetError());
        return false;
    }
    SDL_AudioCVT cvt;
    bool ok = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1,
                                spec.freq) >= 0 &&
              spec.freq > 0;
    // SDL converts in place, so the buffer needs room for the largest intermediate size; 8-bit
    // samples turned into floats alone take four times the bytes.
    if (ok) {
        std::vector<Uint8> work(static_cast<size_t>(length) *
                                static_cast<size_t>(std::max(1, cvt.len_mult)));
        std::memcpy(work.data(), data, length);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        size_t bytes = length;
        if (cvt.needed) {
            ok = SDL_ConvertAudio(&cvt) == 0;
            bytes = static_cast<size_t>(std::max(0, cvt.len_cvt));
        }
        if (ok) {
            samples.resize(bytes / sizeof(float));
            std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
            rate = spec.freq;
        }
    }
    SDL_FreeWAV(data);
    if (!ok || samples.empty()) {
        engine::LogWarning("Audio clip " + name + " cannot be converted from " + clip->path + ": " +
                           SDL_GetError());
        samples.clear();
        rate = 0;
        return false;
    }
    return true;
}

EngineVoice::~EngineVoice() {
    // The mixer holds a raw pointer to this object, so the effect has to go before the object
    // does.
    if (attached_) Mix_UnregisterEffect(MIX_CHANNEL_POST, &EngineVoice::MixerEffect);
}

void EngineVoice::Load(engine::Runtime& rt) {
    std::vector<float> samples;
    int rate = 0;
    // A clip that fails to load leaves its voice empty, and MixInto skips it. The moved-from
    // vector can be reused because LoadMonoClip clears it first.
    if (LoadMonoClip(rt, "engine", samples, rate)) engine_.SetClip(std::move(samples), rate);
    if (LoadMonoClip(rt, "reverse-beep", samples, rate)) beep_.SetClip(std::move(samples), rate);
    if (LoadMonoClip(rt, "air-hiss", samples, rate)) hiss_.SetClip(std::move(samples), rate);
    hiss_.loop = false;
    // A hiss waits for its cue; it does not sound once at start.
    hiss_.Finish();
}

bool EngineVoice::Attach() {
    if (attached_) return true;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return false;
    if (format != AUDIO_S16SYS || channels < 1 || channels > kVoiceChannels || frequency <= 0) {
        engine::LogInfo("The engine note is not played: the audio device's format is not 16-bit");
        return false;
    }
    // Set before registering, since the callback may run as soon as the effect is in place.
    outRate_ = frequency;
    outChannels_ = channels;
    attached_ = Mix_RegisterEffect(MIX_CHANNEL_POST, &EngineVoice::MixerEffect, nullptr, this) != 0;
    if (!attached_)
        engine::LogWarning(std::string("The engine note cannot be mixed in: ") + Mix_GetError());
    return attached_;
}

void EngineVoice::Update(engine::Runtime& rt, const DriveSound& sound, float dt) {
    const bool heard =
        sound.driving && !rt.applicationPaused() && rt.app().isFocused && !rt.gameSuspended();
    const float volume = heard ? EffectsGain(rt) : 0.0f;
    const float throttle = Unit(sound.throttle);
    pitch_.store(EnginePitch(sound.speedShare, throttle), std::memory_order_relaxed);
    // The note idles at 0.35 of the volume and reaches 0.8 at full throttle.
    engineGain_.store(volume * (0.35f + 0.45f * throttle), std::memory_order_relaxed);
    // The beeper warns of a truck backing up, not of one standing in reverse gear.
    const bool beep = heard && sound.reversing && (sound.speed < -0.2f || throttle > 0);
    // Counts beginnings instead of raising a flag: Render compares the count with the last it saw,
    // so neither side has to reset anything.
    if (beep && !beeping_) beepStarts_.fetch_add(1, std::memory_order_relaxed);
    beeping_ = beep;
    beepGain_.store(beep ? volume * 0.5f : 0.0f, std::memory_order_relaxed);
    // The cue is updated first in the condition, so the brake's hold is tracked even while nothing
    // is heard.
    if (hissCue_.Update(sound, dt) && heard) hissStarts_.fetch_add(1, std::memory_order_relaxed);
    hissGain_.store(volume * 0.6f, std::memory_order_relaxed);
}

void EngineVoice::Render(float* out, int frames, int channels, int rate) {
    if (!out || frames <= 0 || channels <= 0 || rate <= 0) return;
    if (unsigned b = beepStarts_.load(std::memory_order_relaxed); b != seenBeeps_) {
        seenBeeps_ = b;
        beep_.Restart();
    }
    if (unsigned h = hissStarts_.load(std::memory_order_relaxed); h != seenHisses_) {
        seenHisses_ = h;
        hiss_.Restart();
    }
    // The share of the remaining pitch gap closed in this block: 256 frames at 44100 Hz give 256 /
    // 5292, about 0.048. The cap at 1 stops a long block from overshooting.
    const float glide = std::min(1.0f, static_cast<float>(frames) / (kPitchGlideSeconds * rate));
    const float pitch =
        playedPitch_ + (pitch_.load(std::memory_order_relaxed) - playedPitch_) * glide;
    const float engineGain = engineGain_.load(std::memory_order_relaxed);
    const float beepGain = beepGain_.load(std::memory_order_relaxed);
    const float hissGain = hissGain_.load(std::memory_order_relaxed);
    // A voice whose gain just fell to 0 is mixed for one more block, so it fades out instead of
    // breaking off.
    if (playedEngine_ > 0 || engineGain > 0)
        engine_.MixInto(out, frames, channels, rate, pitch, playedEngine_, engineGain);
    if (playedBeep_ > 0 || beepGain > 0)
        beep_.MixInto(out, frames, channels, rate, 1, playedBeep_, beepGain);
    // Not tied to the gain, so a muted hiss still runs to its end and does not resume later.
    if (!hiss_.finished()) hiss_.MixInto(out, frames, channels, rate, 1, playedHiss_, hissGain);
    playedPitch_ = pitch;
    playedEngine_ = engineGain;
    playedBeep_ = beepGain;
    playedHiss_ = hissGain;
}

void EngineVoice::MixerEffect(int, void* stream, int length, void* self) {
    auto* voice = static_cast<EngineVoice*>(self);
    const int channels = voice ? voice->outChannels_ : 0;
    if (!voice || !stream || channels <= 0 || length <= 0) return;
    auto* pcm = static_cast<Sint16*>(stream);
    // The length is in bytes: 4096 bytes of stereo are 1024 frames, rendered as four blocks.
    int frames = length / static_cast<int>(sizeof(Sint16) * channels);
    float block[kBlockFrames * kVoiceChannels];
    while (frames > 0) {
        const int n = std::min(frames, kBlockFrames);
        std::fill(block, block + n * channels, 0.0f);
        voice->Render(block, n, channels, voice->outRate_);
        for (int i = 0; i < n * channels; ++i) {
            const float mixed = pcm[i] + block[i] * 32767.0f;
            // The sum can leave the 16-bit range, as 30000 + 0.5 * 32767 does, so it is clamped
            // before the cast.
            pcm[i] = static_cast<Sint16>(std::clamp(mixed, -32768.0f, 32767.0f));
        }
        pcm += n * channels;
        frames -= n;
    }
}

}  // namespace frontend
