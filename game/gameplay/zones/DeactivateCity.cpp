/*
 * Any collider entering the zone switches city off; an unset reference is skipped.
 */
#include "game/gameplay/zones/DeactivateCity.h"

namespace game {

void DeactivateCity::OnTriggerEnter(engine::Collider&) {
    if (auto* c = city.get()) c->SetActive(false);
}

}  // namespace game
