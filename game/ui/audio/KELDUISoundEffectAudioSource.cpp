/*
 * Makes a default record with PlayOnAwake turned off, since its default is true.
 */
#include "game/ui/audio/KELDUISoundEffectAudioSource.h"

namespace game {

KELDUISoundEffectAudioSource KELDUISoundEffectAudioSource::Quiet() {
    KELDUISoundEffectAudioSource r;
    r.PlayOnAwake = false;
    return r;
}

}  // namespace game
