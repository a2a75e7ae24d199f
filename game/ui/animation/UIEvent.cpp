/*
 * Gates sound and listeners behind one flag; a missing source skips only the sound.
 */
#include "game/ui/animation/UIEvent.h"

namespace game {

void UIEvent::Fire() const {
    if (!enabled) return;
    if (AudioSource.enabled)
        if (engine::AudioSource* s = Source.get()) s->Play();
    Event.Invoke();
}

}  // namespace game
