#pragma once
// The configuration of one audio source; `enabled` says the sound is wanted.
#include <memory>

#include "engine/Audio.h"
#include "game/ui/style/effects/KELDUIStyleEffect.h"

namespace game {

class KELDUISoundEffectAudioSource : public KELDUIStyleEffect {
public:
    std::shared_ptr<engine::AudioClip> Clip;
    std::shared_ptr<engine::AudioMixerGroup> Mixer;
    bool Mute = false;
    bool BypassEffects = false;
    bool BypassLinstenerEffects = false;
    bool BypassReverbZones = false;
    bool PlayOnAwake = true;  // every holder sets it to false right after making the record
    bool Loop = false;
    int Priority = 128;
    float Volume = 1;
    float Pitch = 1;
    float StereoPan = 0;
    float SpatialBlend = 0;
    float ReverbZoneMix = 1;

    // A record as its holders make it: not played on awake.
    static KELDUISoundEffectAudioSource Quiet();
};

}  // namespace game
