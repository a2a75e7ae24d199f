#include "game/gameplay/controls/LightAndSirenManager.h"

#include "game/gameplay/GameplayHelpers.h"

namespace game {

void LightAndSirenManager::Awake() {
    gameplay::SetActive(lightOFF, true);
    gameplay::SetActive(lightON, false);
}

void LightAndSirenManager::EnableSiren(bool on) {
    auto* siren = gameObject().GetComponent<engine::AudioSource>();
    if (!siren) return;
    siren->set_enabled(on);
    // A siren set to sound on start sounds whenever it is switched on again.
    if (on && siren->playOnAwake && !siren->isPlaying()) siren->Play();
}

// Every truck of the scene shares the driver's switch, the rigs waiting for a coupling too, so
// the lights stay on when the truck is swapped for the rig.
void LightAndSirenManager::SetHeadlights(bool on) {
    for (auto* look : runtime().FindObjectsOfType<engine::Look>(true))
        if (look->kind == engine::LookKind::Truck) look->headlights = on;
}

void LightAndSirenManager::lightsOn() {
    gameplay::SetActive(lightOFF, false);
    gameplay::SetActive(lightON, true);
    SetHeadlights(true);
    EnableSiren(true);
}

void LightAndSirenManager::lightsOff() {
    gameplay::SetActive(lightOFF, true);
    gameplay::SetActive(lightON, false);
    SetHeadlights(false);
    EnableSiren(false);
}

void LightAndSirenManager::sirenOnOff() {
    EnableSiren(!isSoundOn);
    isSoundOn = !isSoundOn;
}

void LightAndSirenManager::startLeftIndicator() {}
void LightAndSirenManager::startRightIndicator() {}

const engine::OperationTable* LightAndSirenManager::Operations() const {
    using C = LightAndSirenManager;
    static const auto table = engine::OperationTable()
                                  .Add("lightsOn", &C::lightsOn)
                                  .Add("lightsOff", &C::lightsOff)
                                  .Add("sirenOnOff", &C::sirenOnOff)
                                  .Add("startLeftIndicator", &C::startLeftIndicator)
                                  .Add("startRightIndicator", &C::startRightIndicator);
    return &table;
}

}  // namespace game
