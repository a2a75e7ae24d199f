/*
 * Start makes a source for each assigned clip; ButtonClick plays one, and other components play
 * the photo source directly.
 */
#include "game/gameplay/SoundController.h"

namespace game {

// A clip left unset gets no source, and playing that sound then does nothing.
void SoundController::Start() {
    if (ButtonAudioClip) ButtonAudioSource = CreateAudioSource(ButtonAudioClip, &gameObject());
    if (photoAudioClip) photoAudioSource = CreateAudioSource(photoAudioClip, &gameObject());
}

void SoundController::ButtonClick() {
    if (auto* s = ButtonAudioSource.get()) s->Play();
}

// A null target yields null. Otherwise each call adds another source to the target, so calls are
// not shared or cached.
engine::AudioSource* SoundController::CreateAudioSource(std::shared_ptr<engine::AudioClip> clip,
                                                        engine::GameObject* target) {
    if (!target) return nullptr;
    auto* source = target->AddComponent<engine::AudioSource>();
    source->clip = std::move(clip);
    source->playOnAwake = false;
    source->loop = false;
    source->rolloffMode = engine::AudioRolloffMode::Linear;
    source->Stop();
    return source;
}

const engine::OperationTable* SoundController::Operations() const {
    static const auto table =
        engine::OperationTable().Add("ButtonClick", &SoundController::ButtonClick);
    return &table;
}

}  // namespace game
