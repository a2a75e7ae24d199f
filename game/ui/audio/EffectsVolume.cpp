/*
 * Binds the shared slider-and-mixer volume behaviour to the effects key and parameter.
 */
#include "game/ui/audio/EffectsVolume.h"

namespace game {

EffectsVolume::EffectsVolume() : MixerVolumeSetting(kKey, kParameter) {}

}  // namespace game
