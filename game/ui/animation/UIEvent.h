#pragma once
// An event fired at the start or completion of an animation: a sound and a list of listeners.
#include "engine/Runtime.h"
#include "game/ui/audio/KELDUISoundEffectAudioSource.h"

namespace game {

class UIEvent {
public:
    bool enabled = false;
    bool foldOut = false;  // editor display state
    // Only its `enabled` flag is read here: the sound is wanted.
    KELDUISoundEffectAudioSource AudioSource = KELDUISoundEffectAudioSource::Quiet();
    engine::Ref<engine::AudioSource> Source;  // what is played
    engine::Event<> Event;

    UIEvent() = default;
    // An event owns its listeners: copies would share them, so there are none.
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;

    // Nothing when disabled; otherwise the sound from its start (when wanted and set), then
    // the listeners in order.
    void Fire() const;
};

}  // namespace game
