/*
 * Hooks one play action to the button, drop-down, slider and toggle found on its own object, then
 * adds and configures the audio source which that action plays. Wiring runs once, from Start() or
 * from an earlier direct call, and events only restart the sound.
 */
#include "game/ui/audio/ButtonClickSound.h"

namespace game {

void ButtonClickSound::Start() {
    Wire();
}

void ButtonClickSound::Wire() {
    // A call to Wire() before Start() makes Start() do nothing here; a second pass would add a
    // second source and play twice per event.
    if (wired_) return;
    wired_ = true;
    engine::GameObject& o = gameObject();
    // The listeners hold this reference instead of a bare `this`, so an event arriving after the
    // component is gone finds null and plays nothing.
    engine::Ref<ButtonClickSound> self(this);
    auto play = [self] {
        if (ButtonClickSound* s = self.get()) s->ProduceSound();
    };
    if (auto* button = o.GetComponent<engine::Button>()) {
        Action = play;
        button->onClick.AddListener(Action);
    }
    if (auto* dropdown = o.GetComponent<engine::Dropdown>())
        dropdown->onValueChanged.AddListener([play](int) { play(); });
    if (auto* slider = o.GetComponent<engine::Slider>())
        slider->onValueChanged.AddListener([play](float) { play(); });
    if (auto* toggle = o.GetComponent<engine::Toggle>())
        toggle->onValueChanged.AddListener([play](bool) { play(); });
    auto* source = o.AddComponent<engine::AudioSource>();
    source->clip = Clip;
    source->spatialBlend = 0;  // not positional
    source->outputAudioMixerGroup = Mixer;
    source->playOnAwake = false;
    Audio = source;
}

void ButtonClickSound::ProduceSound() {
    if (engine::AudioSource* a = Audio.get()) a->Play();
}

const engine::OperationTable* ButtonClickSound::Operations() const {
    // ProduceSound has three overloads, so the cast picks the one without an argument.
    static const auto table = engine::OperationTable().Add(
        "ProduceSound", static_cast<void (ButtonClickSound::*)()>(&ButtonClickSound::ProduceSound));
    return &table;
}

}  // namespace game
