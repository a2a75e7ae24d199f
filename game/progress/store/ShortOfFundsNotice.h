#pragma once
// Says so when a purchase is refused for lack of coins, gems or mission coins: it shows its
// dialog with what the item costs and what the player holds. The dialog's buttons (OK, the
// free-coins offer) are the scene's.
#include "engine/Runtime.h"
#include "game/progress/store/Purchase.h"

namespace game {

class ShortOfFundsNotice : public engine::Component {
public:
    engine::Ref<engine::GameObject> dialog;
    engine::Ref<engine::Text> message;

    void Start() override;
    void OnDestroy() override;
    void Show(Currency currency, int price);
    void Close();

    const engine::OperationTable* Operations() const override;

private:
    int listener_ = 0;
};

}  // namespace game
