#pragma once
// A label that shows one balance and follows it: it refreshes whenever the balance's facade
// reports a change, so buying a truck updates every coin label on the screen at once.
#include "engine/Runtime.h"
#include "game/progress/store/Purchase.h"

namespace game {

class BalanceLabel : public engine::Component {
public:
    Currency currency = Currency::MissionCoins;
    // The text drawn; the label's own Text when unset.
    engine::Ref<engine::Text> label;

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

private:
    int listener_ = 0;
};

}  // namespace game
