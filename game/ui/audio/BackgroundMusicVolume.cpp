/*
 * Binds the shared slider-and-mixer volume behaviour to the music key and parameter.
 */
#include "game/ui/audio/BackgroundMusicVolume.h"

namespace game {

BackgroundMusicVolume::BackgroundMusicVolume() : MixerVolumeSetting(kKey, kParameter) {}

}  // namespace game
