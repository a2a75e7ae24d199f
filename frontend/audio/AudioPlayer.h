#pragma once
// Plays what the game's audio sources say through SDL2_mixer. Sources only count their plays;
// each frame the player looks at them, starts a clip when a source's play count moved, loops
// it when the source loops, follows its volume and stops it when the source stops or goes
// away. Without an audio device it stays silent.
#include <SDL.h>
#include <SDL_mixer.h>

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Runtime.h"

namespace frontend {

class AudioPlayer {
public:
    AudioPlayer() = default;
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Opens the default audio device; false (with one info line) when there is none.
    bool Open();
    bool open() const { return open_; }
    // Once a frame, after the game's step.
    void Update(engine::Runtime& rt);
    // True while the source's own clip (not a one-shot) is sounding.
    bool Sounding(const engine::AudioSource& source) const;

private:
    struct Voice {
        engine::Ref<engine::AudioSource> source;
        unsigned seenPlays = 0;
        int channel = -1;
        bool wasPlaying = false;
        float lastTime = 0;
    };
    Mix_Chunk* Chunk(const engine::AudioClip& clip);
    int FreeChannel();
    int Play(Mix_Chunk* chunk, bool loop, int volume, uint64_t owner);
    void Stop(Voice& v);
    bool Owns(const Voice& v) const;

    bool open_ = false;
    bool paused_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> unreadable_;
    std::unordered_map<uint64_t, Voice> voices_;  // by source id
    std::vector<uint64_t> channelOwner_;          // source id per mixer channel, 0 = none
    // Every audio source of the scene, found again only when the scene changed shape.
    std::vector<engine::AudioSource*> sources_;
    uint64_t sourcesFor_ = 0;
    bool sourcesFound_ = false;
};

}  // namespace frontend
