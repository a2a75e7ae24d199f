#pragma once
// The mission's interface sounds: one quiet source per clip, made on the controller's object.
#include <memory>

#include "engine/Runtime.h"

namespace game {

class SoundController : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> ButtonAudioClip;
    std::shared_ptr<engine::AudioClip> photoAudioClip;
    engine::Ref<engine::AudioSource> ButtonAudioSource;
    engine::Ref<engine::AudioSource> photoAudioSource;

    void Start() override;
    void ButtonClick();
    // A stopped, non-looping source for `clip` on `target`, silent until played.
    engine::AudioSource* CreateAudioSource(std::shared_ptr<engine::AudioClip> clip,
                                           engine::GameObject* target);

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
