/*
 * Keeps a text in step with one balance by listening to the matching change event while enabled.
 */
#include "game/progress/store/BalanceLabel.h"

#include <string>

#include "game/progress/store/CoinsManager.h"
#include "game/progress/store/MissionCoins.h"

namespace game {

namespace {

engine::Event<>& ChangeOf(Currency currency) {
    if (currency == Currency::MissionCoins) return MissionCoins::Instance().OnChanged();
    return CoinsManager::Instance().OnBalanceChanged();
}

}  // namespace

void BalanceLabel::OnEnable() {
    if (!label) label = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
    engine::Ref<BalanceLabel> self(this);
    // The callback captures a reference it can test, not `this`, so a label that is gone is
    // skipped.
    listener_ = ChangeOf(currency).AddListener([self] {
        if (auto* l = self.get()) l->Refresh();
    });
    // Catches up with changes made while the label was not listening.
    Refresh();
}

void BalanceLabel::OnDisable() {
    // `currency` must still be what it was in OnEnable, since it selects the event to leave.
    ChangeOf(currency).RemoveListener(listener_);
    listener_ = 0;
}

void BalanceLabel::Refresh() {
    if (auto* t = label.get()) t->text = std::to_string(Balance(currency));
}

}  // namespace game
