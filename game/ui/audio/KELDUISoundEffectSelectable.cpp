#include "game/ui/audio/KELDUISoundEffectSelectable.h"

#include "engine/Log.h"
#include "game/ui/audio/KELDUtility.h"

namespace game {

void KELDUISoundEffectSelectable::LoadFiles() {
    eventSoundSource.Clip = KELDUtility::GetButtonClickDefaultAudioClip();
    eventSoundSource.Mixer = KELDUtility::GetDefaultAudioMixerGroupEffects();
    // A missing clip is named as nothing rather than failing the authoring step.
    engine::LogDebug("Clip " +
                     (eventSoundSource.Clip ? eventSoundSource.Clip->name : std::string()));
}

}  // namespace game
