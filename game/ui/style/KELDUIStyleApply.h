#pragma once
// Connects one UI control to a style record of the current style. While a scene is
// edited (in the editor, not playing) every pass after a frame copies the picked record onto
// the control, as its sync flags allow, and adds, sets or removes its effects, animator and
// audio sources. In play the pass does nothing; before the first frame the component only
// connects the control's event to the audio source the editing step prepared.
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/ui/style/records/KELDUIStyle.h"

namespace game {

class KELDUIStyleApply : public engine::Component {
public:
    int selectedStyleIndex = 0;
    UIComponentType Type = UIComponentType::RectTransform;
    std::vector<std::string> selectedStyleNames;
    engine::Ref<engine::AudioSource> Source1;  // the sound of the control's main event
    engine::Ref<engine::AudioSource> Source2;  // an input field's end-of-edit sound

    void Start() override;
    void LateUpdate() override;

    // One apply pass, only inside the editor while not playing.
    void ApplyUIStyle();
    void AddComponentsSouds();
    void AddButtonSounds();
    void AddToggleSounds();
    void AddSliderSounds();
    void AddScrollbarSounds();
    void AddDropdownSounds();
    void AddInputFieldSounds();
    void AddScrollRectSounds();

    void ApplyRectTransformStyles();
    void ApplyTextStyles();
    void ApplyImageStyles();
    void ApplyButtonStyles();
    void ApplyToggleStyles();
    void ApplySliderStyles();
    void ApplyScrollBarStyles();
    void ApplyDropDownStyles();
    void ApplyInputFieldStyles();
    void ApplyScrollRectStyles();

    void ApplyGraphicStyle(engine::Graphic& graphic, const KELDUIStyleComponentGraphic& record);
    void ApplySelectable(engine::Selectable& control, const KELDUIStyleComponentSelectable& record);
    void ApplySelectableSoundEffect(engine::Selectable& control,
                                    const KELDUISoundEffectSelectable& sound);
    void ApplyInputFieldSoundsEffects(engine::InputField& control,
                                      const KELDUIStyleComponentInputField& record);
    void ApplyScrollRectSoundsEffects(engine::ScrollRect& control,
                                      const KELDUIStyleComponentScrollRect& record);
    void ApplyAnimator(const KELDUIStyleEffectAnimator& animator);
    void ApplyEffects(const KELDUIStyleComponentGraphic& record);
    // Logs "You have clicked the button!" and plays the source from its start.
    void PlayAudio(engine::AudioSource* source);
    void ApplyComponentStyle(engine::Component& control, const KELDUIStyleComponent& record) {
        (void)control;
        (void)record;
    }

private:
    // Steps 5 of the pass: every record's name, in list order.
    template <class Record>
    void RebuildNames(const std::vector<Record>& list);
    // The picked record of a list, or nullptr when the list is empty or the index outside it.
    template <class Record>
    const Record* Picked(const std::vector<Record>& list) const;
    void ApplySound(engine::Ref<engine::AudioSource>& source,
                    const KELDUISoundEffectAudioSource& record, const char* createdMessage);
    std::function<void()> Player(engine::AudioSource* source);
};

}  // namespace game
