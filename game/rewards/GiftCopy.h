#pragma once
// What the player reads of a gift (a card, a daily reward). The gift's own text ("Congratulations
// You Have Recieved ...") is kept as the data words it; this is the game's copy of the same news.
#include <string>

namespace game {

std::string GiftForPlayer(const std::string& resultText);

}  // namespace game
