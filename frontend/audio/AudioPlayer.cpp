/*
 * Turns the play counts and states of audio sources into SDL_mixer commands, one pass per Update.
 * Each source has a Voice holding what was last seen of it, and channelOwner_ holds the id each
 * channel was last started for; a voice touches a channel only while the two agree, because
 * channels are reused. Clips load on first use and stay cached by path until the destructor. Open
 * has to succeed first, since until then Update returns at once and the destructor releases
 * nothing.
 */
#include "frontend/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 128;

// The source's own volume, the listener's, and its mixer group's attenuation.
int MixerVolume(const engine::AudioSource& s, const engine::AudioMixer& mixer) {
    if (s.mute) return 0;
    float v = s.volume * mixer.Gain(s.outputAudioMixerGroup.get()) * engine::AudioListener::volume;
    // The negated test also turns a NaN product into silence. A product of 0.5 gives 64 of the
    // mixer's 128.
    if (!(v > 0)) return 0;
    return static_cast<int>(std::lround(std::min(v, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

AudioPlayer::~AudioPlayer() {
    if (!open_) return;
    // Channels stop before their chunks are freed, as a playing channel reads the chunk's memory.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioPlayer::Open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::LogInfo(std::string("No audio device, the game plays silent: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::LogInfo(std::string("No audio device, the game plays silent: ") + Mix_GetError());
        // Undoes the init above, so a failed Open holds nothing and can be tried again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    channelOwner_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    open_ = true;
    return true;
}

Mix_Chunk* AudioPlayer::Chunk(const engine::AudioClip& clip) {
    if (clip.path.empty()) return nullptr;  // made in code: nothing to hear
    auto it = chunks_.find(clip.path);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(clip.path.c_str());
    if (!c && unreadable_.insert(clip.path).second)
        engine::LogWarning("Audio clip " + clip.name + " cannot be played from " + clip.path +
                           ": " + Mix_GetError());
    // A failed load is cached as null too, so a bad file is tried once.
    chunks_.emplace(clip.path, c);
    return c;
}

int AudioPlayer::FreeChannel() {
    for (size_t ch = 0; ch < channelOwner_.size(); ++ch)
        if (!Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
    if (channelOwner_.size() >= kMaxChannels) return -1;  // a crowd of sounds drops the newest
    int now = Mix_AllocateChannels(static_cast<int>(channelOwner_.size() * 2));
    size_t first = channelOwner_.size();
    channelOwner_.resize(static_cast<size_t>(std::max(now, 0)), 0);
    // The old size is the index of the first new channel: growing from 32 to 64 returns 32. If the
    // mixer gave no more, the answer is -1.
    return first < channelOwner_.size() ? static_cast<int>(first) : -1;
}

int AudioPlayer::Play(Mix_Chunk* chunk, bool loop, int volume, uint64_t owner) {
    int ch = FreeChannel();
    if (ch < 0) return -1;
    // A channel keeps the volume of its previous sound, so the new one is set before playing
    // starts.
    Mix_Volume(ch, volume);
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return -1;
    channelOwner_[static_cast<size_t>(ch)] = owner;
    return ch;
}

bool AudioPlayer::Owns(const Voice& v) const {
    // A channel that finished may since have been given to another sound.
    return v.channel >= 0 && static_cast<size_t>(v.channel) < channelOwner_.size() && v.source &&
           channelOwner_[static_cast<size_t>(v.channel)] == v.source->id() &&
           Mix_Playing(v.channel);
}

// The channel is forgotten even when it is no longer owned, but halted only when it is, so another
// source's sound is not cut.
void AudioPlayer::Stop(Voice& v) {
    if (Owns(v)) Mix_HaltChannel(v.channel);
    v.channel = -1;
}

void AudioPlayer::Update(engine::Runtime& rt) {
    if (!open_) return;
    const bool paused = rt.applicationPaused() || !rt.app().isFocused;
    if (paused != paused_) {
        paused_ = paused;
        if (paused_)
            Mix_Pause(-1);
        else
            Mix_Resume(-1);
    }
    // The list holds raw pointers, so it depends on the scene version moving whenever sources come
    // or go. The flag forces the first search even at version 0.
    if (!sourcesFound_ || sourcesFor_ != rt.sceneVersion()) {
        sources_.clear();
        for (const auto& o : rt.objects())
            if (!o->destroyed())
                o->ForEachComponent<engine::AudioSource>(
                    [this](engine::AudioSource& s) { sources_.push_back(&s); });
        sourcesFor_ = rt.sceneVersion();
        sourcesFound_ = true;
    }
    for (engine::AudioSource* s : sources_) {
        auto [it, fresh] = voices_.try_emplace(s->id());
        Voice& v = it->second;
        if (fresh) v.source = s;
        bool live = s->isActiveAndEnabled();
        unsigned plays = s->playCount();
        if (plays != v.seenPlays) {
            // Play() starts the clip over (playing, at time zero); PlayOneShot only counts.
            float step = rt.time().unscaledDeltaTime * std::max(s->pitch, 1.0f) + 1e-3f;
            bool restarted = s->isPlaying() &&
                             (!v.wasPlaying || s->time() + 1e-4f < v.lastTime || s->time() <= step);
            // With plays at 5, seenPlays at 2 and a restart, 2 one-shots remain. However many
            // there are, the last clip sounds once.
            unsigned oneShots = plays - v.seenPlays - (restarted ? 1u : 0u);
            // Updated even for a source that is not live, so plays made while disabled are dropped
            // instead of sounding late.
            v.seenPlays = plays;
            if (live && restarted && s->clip)
                if (Mix_Chunk* c = Chunk(*s->clip)) {
                    Stop(v);
                    v.channel = Play(c, s->loop, MixerVolume(*s, rt.mixer()), s->id());
                }
            if (live && oneShots > 0 && s->lastOneShot)
                if (Mix_Chunk* c = Chunk(*s->lastOneShot))
                    Play(c, false, MixerVolume(*s, rt.mixer()), 0);
        }
        if (!live || !s->isPlaying())
            Stop(v);
        else if (Owns(v))
            Mix_Volume(v.channel, MixerVolume(*s, rt.mixer()));
        v.wasPlaying = s->isPlaying();
        v.lastTime = s->time();
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.source) {
            ++it;
            continue;
        }
        // The source is gone: so is its sound.
        int ch = it->second.channel;
        // Owns needs a living source, so the map key stands in for its id here.
        if (ch >= 0 && static_cast<size_t>(ch) < channelOwner_.size() &&
            channelOwner_[static_cast<size_t>(ch)] == it->first)
            Mix_HaltChannel(ch);
        it = voices_.erase(it);
    }
}

bool AudioPlayer::Sounding(const engine::AudioSource& source) const {
    auto it = voices_.find(source.id());
    return it != voices_.end() && Owns(it->second);
}

}  // namespace frontend
