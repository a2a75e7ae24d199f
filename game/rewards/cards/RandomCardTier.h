#pragma once
// One tier of card gifts: the coins, diamonds and catalogue items it may give.
#include <string>
#include <vector>

namespace game {

struct RandomCardTier {
    std::vector<int> ProductIds;
    std::vector<int> Diamonds;
    std::vector<int> Coins;
    int TierId = 0;
    bool GiveProduct = true;
    bool GiveCoins = true;
    bool GiveDiamonds = true;

    void Init() {}
    // Draws and pays one gift; returns the text to show.
    std::string GiveRandomGift() const;
};

}  // namespace game
