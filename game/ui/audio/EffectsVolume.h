#pragma once
// The effects volume: key "EffectsVolume", mixer parameter "EffectsVolume".
#include "game/ui/audio/MixerVolumeSetting.h"

namespace game {

class EffectsVolume : public MixerVolumeSetting {
public:
    static constexpr const char* kKey = "EffectsVolume";
    static constexpr const char* kParameter = "EffectsVolume";
    EffectsVolume();
};

}  // namespace game
