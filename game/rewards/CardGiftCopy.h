#pragma once
// What the player reads after picking a card. The gift's own result text ("Congratulations You
// Have Recieved ...") is kept as the data words it; this is the game's copy of the same news.
#include <string>

namespace game {

std::string CardGiftForPlayer(const std::string& resultText);

}  // namespace game
