#pragma once
// The one way anything is bought, with either balance. The spend and what it buys happen in the
// same frame, so the store's single end-of-frame commit carries both: a crash can never keep the
// coins spent without the item, or the item without the payment.
#include <functional>

#include "engine/Event.h"

namespace game {

enum class Currency { Coins, Diamonds, MissionCoins };

// The balance of `currency` now.
int Balance(Currency currency);
// False, and nothing spent or granted, when the balance is short or the price negative.
// Otherwise takes the price, then runs `grant`.
bool Purchase(Currency currency, int price, const std::function<void()>& grant);

// A purchase refused because the balance is short of the price: the screens that sell say so.
// Purchase reports its own refusals; a seller that checks the balance first reports here.
void ReportShortOfFunds(Currency currency, int price);
engine::Event<Currency, int>& OnShortOfFunds();

}  // namespace game
