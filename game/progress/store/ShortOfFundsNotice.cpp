/*
 * Listens for refused purchases and shows a dialog naming the currency, the price and the balance.
 * Start hides the dialog and subscribes, OnDestroy unsubscribes with the id that Start kept, and
 * Close is published as an operation so it can be called by name.
 */
#include "game/progress/store/ShortOfFundsNotice.h"

#include "engine/SafeRefs.h"

namespace game {

namespace {
const char* NameOf(Currency c) {
    switch (c) {
        case Currency::Coins:
            return "coins";
        case Currency::Diamonds:
            return "gems";
        case Currency::MissionCoins:
            return "mission coins";
    }
    return "coins";
}
}  // namespace

void ShortOfFundsNotice::Start() {
    engine::SetActive(dialog, false);
    // The listener holds a Ref instead of a bare this, so a call that finds the component gone
    // does nothing.
    engine::Ref<ShortOfFundsNotice> self = this;
    listener_ = OnShortOfFunds().AddListener([self](Currency c, int price) {
        if (auto* n = self.get()) n->Show(c, price);
    });
}

void ShortOfFundsNotice::OnDestroy() {
    OnShortOfFunds().RemoveListener(listener_);
}

void ShortOfFundsNotice::Show(Currency currency, int price) {
    const std::string name = NameOf(currency);
    // The balance is read at this moment, not carried by the event, giving for example "Not enough
    // gems: this costs 80, you have 50."
    engine::SetText(message, "Not enough " + name + ": this costs " + std::to_string(price) +
                                 ", you have " + std::to_string(Balance(currency)) + ".");
    engine::SetActive(dialog, true);
}

void ShortOfFundsNotice::Close() {
    engine::SetActive(dialog, false);
}

const engine::OperationTable* ShortOfFundsNotice::Operations() const {
    static const auto table = engine::OperationTable().Add("Close", &ShortOfFundsNotice::Close);
    return &table;
}

}  // namespace game
