/*
 * Routes each balance query and payment to the wallet that holds the currency, and announces
 * refusals. Purchase charges first and runs the grant only if the wallet accepted; a refusal for
 * lack of funds goes out through one shared event, which sellers outside Purchase can raise too.
 */
#include "game/progress/store/Purchase.h"

#include "engine/Runtime.h"
#include "game/progress/store/CoinsManager.h"
#include "game/progress/store/MissionCoins.h"

namespace game {

int Balance(Currency currency) {
    switch (currency) {
        case Currency::Coins:
            return CoinsManager::Instance().GetCoins();
        case Currency::Diamonds:
            return CoinsManager::Instance().GetDiamonds();
        case Currency::MissionCoins:
            return MissionCoins::Instance().Get();
    }
    return 0;
}

bool Purchase(Currency currency, int price, const std::function<void()>& grant) {
    bool paid = false;
    switch (currency) {
        case Currency::Coins:
            paid = CoinsManager::Instance().SpendCoins(price);
            break;
        case Currency::Diamonds:
            paid = CoinsManager::Instance().TrySpendDiamonds(price);
            break;
        case Currency::MissionCoins:
            paid = MissionCoins::Instance().Spend(price);
            break;
    }
    if (paid && grant) grant();
    // The refused spend took nothing, so Balance still reads the full holding. With 50 held, a
    // price of 80 is reported; a price of -5 is refused without a report.
    if (!paid && price > Balance(currency)) ReportShortOfFunds(currency, price);
    return paid;
}

namespace {
struct ShortOfFundsState {
    engine::Event<Currency, int> event;
};
}  // namespace

engine::Event<Currency, int>& OnShortOfFunds() {
    return engine::RT().State<ShortOfFundsState>().event;
}

void ReportShortOfFunds(Currency currency, int price) {
    OnShortOfFunds().Invoke(currency, price);
}

}  // namespace game
