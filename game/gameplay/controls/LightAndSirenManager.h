#pragma once
// The vehicle's light bar and siren; the siren is the audio source on the same object.
#include "engine/Look.h"
#include "engine/Runtime.h"

namespace game {

class LightAndSirenManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> lightON;
    engine::Ref<engine::GameObject> lightOFF;
    bool isSoundOn = false;

    void Awake() override;

    void lightsOn();
    void lightsOff();
    void sirenOnOff();
    void startLeftIndicator();
    void startRightIndicator();

    const engine::OperationTable* Operations() const override;

private:
    void EnableSiren(bool on);
    void SetHeadlights(bool on);
};

}  // namespace game
