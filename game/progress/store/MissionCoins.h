#pragma once
// The mission coin balance ("BusTotalCoins"): earned by finishing missions, spent on trucks and
// roads. Every label of it follows OnChanged instead of reading the key once.
#include "engine/Event.h"

namespace game {

class MissionCoins {
public:
    static MissionCoins& Instance();

    int Get() const;
    // Saturates at the int limits; a negative amount is a spend that may go below zero, as the
    // level rewards never are.
    void Earn(int coins);
    // False, and nothing changes, when the balance is short or the price negative.
    bool Spend(int price);
    engine::Event<>& OnChanged() { return changed_; }

private:
    void Store(int balance);
    engine::Event<> changed_;
};

}  // namespace game
