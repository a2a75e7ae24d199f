/*
 * Any collider entering the zone switches city on; an unset reference is skipped.
 */
#include "game/gameplay/zones/ActivateCity.h"

namespace game {

void ActivateCity::OnTriggerEnter(engine::Collider&) {
    if (auto* c = city.get()) c->SetActive(true);
}

}  // namespace game
