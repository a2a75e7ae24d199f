#pragma once
// Static helpers of the interface sounds: the sound manager object, the default click and
// music clips, and the default mixer groups.
//
// The mixer asset "Sounds/AudioMixer/Music" is a settings asset ({"type": "AudioMixer"}) that
// names the groups, the exposed parameters with their starting values and which parameter sets
// which group's volume; loading it sets up the engine's one mixer.
#include <memory>
#include <string>

#include "engine/Audio.h"

namespace engine {
class GameObject;
}

namespace game {

class KELDUtility {
public:
    static constexpr const char* kSoundManagerName = "SoundManager";
    static constexpr const char* kClickClip = "Sounds/Effects/Clicks/ClickSound";
    static constexpr const char* kBackgroundMusicClip = "Sounds/Music/Background Music";
    static constexpr const char* kMixerAsset = "Sounds/AudioMixer/Music";
    static constexpr const char* kEffectsGroup = "Effects";
    static constexpr const char* kMusicGroup = "Music";

    static engine::GameObject* GetSoundManagerObject();
    static engine::AudioSource* AddAudioSourceWithName(const std::string& name);
    static std::shared_ptr<engine::AudioClip> GetButtonClickDefaultAudioClip();
    static std::shared_ptr<engine::AudioClip> GetBackgroundMusicDefaultAudioClip();
    static std::shared_ptr<engine::AudioMixerGroup> GetDefaultAudioMixerGroupWithGroupName(
        const std::string& name);
    static std::shared_ptr<engine::AudioMixerGroup> GetDefaultAudioMixerGroupEffects();
    static std::shared_ptr<engine::AudioMixerGroup> GetDefaultAudioMixerGroupMusic();
    // The mixer of the asset, set up on first use; nullptr when the asset is missing or is not
    // an audio mixer (step 1 of the group lookup, for components that take the mixer itself).
    static engine::AudioMixer* GetDefaultAudioMixer();
};

}  // namespace game
