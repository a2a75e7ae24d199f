#pragma once
// Kinds of target an objective can ask the player to take out.
#include <string>

namespace game {

enum class AnimalName {
    Bear = 0,
    Boar = 1,
    Fox = 2,
    Rhino = 3,
    Stag = 4,
    Wolf = 5,
    Zebra = 6,
    Lion = 7
};

// The kind's name as the log lines print it; a value outside the list prints as its number.
std::string AnimalNameText(AnimalName an);

}  // namespace game
