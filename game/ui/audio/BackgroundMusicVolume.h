#pragma once
// The music volume: key "BackgroundMusicVolume", mixer parameter "MusicVolume".
#include "game/ui/audio/MixerVolumeSetting.h"

namespace game {

class BackgroundMusicVolume : public MixerVolumeSetting {
public:
    static constexpr const char* kKey = "BackgroundMusicVolume";
    static constexpr const char* kParameter = "MusicVolume";
    BackgroundMusicVolume();
};

}  // namespace game
