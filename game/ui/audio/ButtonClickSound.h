#pragma once
// Plays a click sound on a control's events: a button's click, a drop-down's option change and a
// slider's or toggle's value change, whichever of them its object has.
#include <functional>
#include <memory>

#include "engine/Runtime.h"

namespace game {

class ButtonClickSound : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> Clip;
    std::shared_ptr<engine::AudioMixerGroup> Mixer;

    void Start() override;
    // Listens to the control and adds the sound's source; done when the scene is built (so a
    // control first shown in the middle of a mission allocates nothing then), or else at Start.
    void Wire();
    // Plays the sound from its start; the argument is ignored.
    void ProduceSound();
    void ProduceSound(int) { ProduceSound(); }
    void ProduceSound(float) { ProduceSound(); }
    engine::AudioSource* audio() const { return Audio.get(); }
    const engine::OperationTable* Operations() const override;

private:
    std::function<void()> Action;
    engine::Ref<engine::AudioSource> Audio;
    bool wired_ = false;
};

}  // namespace game
