/*
 * Moves a volume between a slider, the stored preferences and a mixer parameter. The preference is
 * the middle step: the slider is written to it, and the mixer is set from what it holds, so a
 * stored volume applies even without a slider.
 */
#include "game/ui/audio/MixerVolumeSetting.h"

namespace game {

void MixerVolumeSetting::Start() {
    const float stored = runtime().prefs().GetFloat(key_, 0.0f);
    // Must precede SetValue, which stores the slider's position: with -20 stored and the slider at
    // 0, the reverse order would overwrite -20 with 0.
    if (engine::Slider* s = Slide.get()) s->set_value(stored);
    SetValue();
}

void MixerVolumeSetting::SetValue() {
    auto& prefs = runtime().prefs();
    if (engine::Slider* s = Slide.get()) prefs.SetFloat(key_, s->value());
    if (Mixer) Mixer->SetFloat(parameter_, prefs.GetFloat(key_, 0.0f));
}

void MixerVolumeSetting::ResetToDefault() {
    if (engine::Slider* s = Slide.get()) s->set_value(0);
    SetValue();
}

const engine::OperationTable* MixerVolumeSetting::Operations() const {
    static const auto table = engine::OperationTable()
                                  .Add("SetValue", &MixerVolumeSetting::SetValue)
                                  .Add("ResetToDefault", &MixerVolumeSetting::ResetToDefault);
    return &table;
}

}  // namespace game
