/*
 * Keeps the state of sound rather than producing it: mixer groups and parameters, and each
 * source's playing flag, clock and play count. A group's loudness is found by following its bound
 * parameter to a decibel value and turning that into a linear gain. A source's clock moves only in
 * Update, which also loops or stops it at the end of its clip.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"

namespace engine {

float AudioListener::volume = 1.0f;

std::shared_ptr<AudioMixerGroup> AudioMixer::Group(const std::string& name) {
    auto& g = groups_[name];
    if (!g) g = std::make_shared<AudioMixerGroup>(AudioMixerGroup{name});
    return g;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const {
    auto it = groups_.find(name);
    return it == groups_.end() ? nullptr : it->second;
}

// Changes existing parameters only; an unknown name returns false and is not added.
bool AudioMixer::SetFloat(const std::string& name, float value) {
    auto it = params_.find(name);
    if (it == params_.end()) return false;
    it->second = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    auto it = params_.find(name);
    if (it == params_.end()) return false;
    value = it->second;
    return true;
}

// Creates the group if needed, but not the parameter; until that exists, Gain returns 1.
void AudioMixer::BindGroupVolume(const std::string& group, const std::string& parameter) {
    Group(group);
    volumeParams_[group] = parameter;
}

void AudioMixer::SetDefaultGroup(const std::string& group) {
    defaultGroup_ = Group(group);
}

// A null group means the default one. Each missing link in the lookup gives full volume, not
// silence.
float AudioMixer::Gain(const AudioMixerGroup* group) const {
    if (!group) group = defaultGroup_.get();
    if (!group) return 1;
    auto bound = volumeParams_.find(group->name);
    if (bound == volumeParams_.end()) return 1;
    float db = 0;
    if (!GetFloat(bound->second, db)) return 1;
    return DecibelsToGain(db);
}

float AudioMixer::DecibelsToGain(float decibels) {
    if (!(decibels > -80.0f)) return 0;  // NaN too: silence is the safe reading
    // 0 dB gives 1, -20 dB gives 0.1, and anything above 20 dB is held at 10.
    return std::pow(10.0f, std::min(decibels, 20.0f) / 20.0f);
}

// Sounding "on awake" means sounding whenever the source is switched on: a source built
// disabled (a siren waiting for its switch) must not have used up its start while unheard.
void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    time_ = 0;
    ++playCount_;
}

// Only recorded and counted: the volume is ignored, and the source's own clip plays on
// undisturbed.
void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float) {
    if (!oneShot) return;
    lastOneShot = std::move(oneShot);
    ++playCount_;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}
void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::Update() {
    if (!playing_ || paused_ || !clip) return;
    // Unscaled time keeps sound running when game time is slowed or stopped.
    time_ += runtime().time().unscaledDeltaTime * pitch;
    // A loop keeps the overshoot: a 2 s clip at 2.03 s goes on from 0.03 s. A clip of zero length
    // never ends by itself.
    if (clip->length > 0 && time_ >= clip->length) {
        if (loop)
            time_ -= clip->length;
        else
            Stop();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
