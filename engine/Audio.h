#pragma once
// The audio model: sources with clips, one mixer with groups and exposed float parameters. No
// sound is made here; the front end plays what the sources say.
#include <map>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine {

struct AudioMixerGroup {
    std::string name;
};

class AudioMixer {
public:
    std::shared_ptr<AudioMixerGroup> Group(const std::string& name);  // made on first use
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& name) const;
    // Exposed parameters, in decibels for volumes. False for a name that was never exposed.
    bool SetFloat(const std::string& name, float value);
    bool GetFloat(const std::string& name, float& value) const;
    void Expose(const std::string& name, float initial) { params_[name] = initial; }
    // A group's volume follows an exposed parameter: an attenuation in decibels, as mixers
    // take them (0 full, -80 and below silent).
    void BindGroupVolume(const std::string& group, const std::string& parameter);
    // A source left without a group is heard through this one, so no sound escapes the
    // player's volume settings.
    void SetDefaultGroup(const std::string& group);
    // The linear gain of a group's output (the default group's for none): 1 for a group
    // without a bound volume.
    float Gain(const AudioMixerGroup* group) const;
    static float DecibelsToGain(float decibels);

private:
    std::map<std::string, std::string> volumeParams_;  // group name -> exposed parameter
    std::map<std::string, std::shared_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, float> params_;
    std::shared_ptr<AudioMixerGroup> defaultGroup_;
};

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool playOnAwake = true;
    bool loop = false;
    bool mute = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    float spatialBlend = 0.0f;
    // Kept for styles and scenes; the front end mixes without them.
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    int priority = 128;
    float panStereo = 0.0f;
    float reverbZoneMix = 1.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }
    // Increases on every Play and PlayOneShot: the front end starts a sound when it changes.
    unsigned playCount() const { return playCount_; }
    std::shared_ptr<AudioClip> lastOneShot;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    unsigned playCount_ = 0;
};

// Marks the object whose position the sound is heard from.
class AudioListener : public Component {
public:
    static float volume;
};

}  // namespace engine
