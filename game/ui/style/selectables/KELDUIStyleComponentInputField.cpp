/*
 * Tags the record as an input field and, in LoadFiles, gives its end-of-edit sound a clip and
 * mixer group; the constructor does not call LoadFiles.
 */
#include "game/ui/style/selectables/KELDUIStyleComponentInputField.h"

#include "game/ui/audio/KELDUtility.h"

namespace game {

KELDUIStyleComponentInputField::KELDUIStyleComponentInputField(std::string name)
    : KELDUIStyleComponentSelectable(UIComponentType::InputField, std::move(name)) {}

void KELDUIStyleComponentInputField::LoadFiles() {
    onEndEdit.Clip = KELDUtility::GetButtonClickDefaultAudioClip();
    onEndEdit.Mixer = KELDUtility::GetDefaultAudioMixerGroupEffects();
}

}  // namespace game
