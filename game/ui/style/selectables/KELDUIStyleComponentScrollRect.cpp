/*
 * Tags the record as a scroll view and, in LoadFiles, gives its scroll sound a clip and mixer
 * group; the constructor does not call LoadFiles.
 */
#include "game/ui/style/selectables/KELDUIStyleComponentScrollRect.h"

#include "game/ui/audio/KELDUtility.h"

namespace game {

KELDUIStyleComponentScrollRect::KELDUIStyleComponentScrollRect(std::string name)
    : KELDUIStyleComponent(UIComponentType::ScrollRect, std::move(name)) {}

void KELDUIStyleComponentScrollRect::LoadFiles() {
    onValueChange.Clip = KELDUtility::GetButtonClickDefaultAudioClip();
    onValueChange.Mixer = KELDUtility::GetDefaultAudioMixerGroupEffects();
}

}  // namespace game
