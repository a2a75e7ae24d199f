/*
 * Rewords a gift's result text by stripping its fixed opening and sorting the rest into coins,
 * diamonds or a named item. Text without that exact opening, an empty one included, reads as no
 * gift left.
 */
#include "game/rewards/GiftCopy.h"

#include <string_view>

namespace game {

std::string GiftForPlayer(const std::string& resultText) {
    constexpr std::string_view kGiven = "Congratulations You Have Recieved ";
    const std::string_view text = resultText;
    if (text.substr(0, kGiven.size()) != kGiven) return "No gift left to win here";
    std::string_view what = text.substr(kGiven.size());
    // An amount and its currency; anything else is an item's name (which may end in "Coins").
    auto endsWith = [&](std::string_view tail) {
        if (!(what.size() > tail.size()) || what.substr(what.size() - tail.size()) != tail)
            return false;
        const std::string_view amount = what.substr(0, what.size() - tail.size());
        // "250 Coins" leaves "250", all digits, so it is an amount; "Bag of Coins" leaves "Bag of"
        // and stays an item name.
        return amount.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (endsWith(" Coins"))
        return "You got " + std::string(what.substr(0, what.size() - 6)) + " coins!";
    if (endsWith(" Diamonds"))
        return "You got " + std::string(what.substr(0, what.size() - 9)) + " diamonds!";
    return "You got the " + std::string(what) + "!";
}

}  // namespace game
