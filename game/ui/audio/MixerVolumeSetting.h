#pragma once
// What the two volume settings share: a slider whose value is stored under a preference key and
// set, unchanged, on an exposed mixer parameter. The parameters are attenuations in decibels
// (0 full, -80 silent), so a slider running from -80 to 0 reads a fresh 0 as full volume.
#include <string>

#include "engine/Runtime.h"

namespace game {

class MixerVolumeSetting : public engine::Component {
public:
    engine::Ref<engine::Slider> Slide;
    engine::AudioMixer* Mixer = nullptr;  // the engine's mixer; none sets nothing

    // Restores the stored value onto the slider and the mixer.
    void Start() override;
    // Stores the slider's value and sets the mixer from the stored value.
    void SetValue();
    // The slider to 0, then SetValue().
    void ResetToDefault();
    const engine::OperationTable* Operations() const override;

protected:
    MixerVolumeSetting(std::string key, std::string parameter)
        : key_(std::move(key)), parameter_(std::move(parameter)) {}

private:
    std::string key_;
    std::string parameter_;
};

}  // namespace game
