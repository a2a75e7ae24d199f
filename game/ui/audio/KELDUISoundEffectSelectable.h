#pragma once
// The sound played on the main event of a selectable control (click, value change, end of
// edit).
#include "game/ui/audio/KELDUISoundEffectAudioSource.h"

namespace game {

class KELDUISoundEffectSelectable {
public:
    KELDUISoundEffectAudioSource eventSoundSource = KELDUISoundEffectAudioSource::Quiet();

    // The default click clip on the effects group (authoring tool); logs "Clip " and its name.
    void LoadFiles();
};

}  // namespace game
