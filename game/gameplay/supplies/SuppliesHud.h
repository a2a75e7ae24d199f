#pragma once
// The HUD's part of the rig's supplies: the fuel gauge (a bar that turns red when low, and the
// litres left), and the Nitro and Fuel Can buttons, each shown only while one is held, with its
// count. The buttons follow RigSupplies' changes; the gauge follows the burn as it draws, and
// writes its text only when the whole litres change, so steady driving costs nothing.
#include "engine/Runtime.h"

namespace game {

class RigSupplies;

class SuppliesHud : public engine::Component {
public:
    engine::Ref<RigSupplies> supplies;
    engine::Ref<engine::Image> fuelFill;  // a filled image, 0..1
    engine::Ref<engine::Text> fuelText;
    engine::Ref<engine::GameObject> nitroButton;
    engine::Ref<engine::Text> nitroCount;
    engine::Ref<engine::GameObject> fuelCanButton;
    engine::Ref<engine::Text> fuelCanCount;
    // Below this share of a full tank the gauge warns.
    float lowShare = 0.2f;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Refresh();

private:
    void ShowFuel();
    int listener_ = 0;
    float shownShare_ = -1;
    int shownLitres_ = -1;
};

}  // namespace game
