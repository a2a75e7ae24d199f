/*
 * Maps each target kind to a fixed word for log lines, with a numeric fallback for other values.
 */
#include "game/gameplay/AnimalName.h"

namespace game {

std::string AnimalNameText(AnimalName an) {
    switch (an) {
        case AnimalName::Bear:
            return "Bear";
        case AnimalName::Boar:
            return "Boar";
        case AnimalName::Fox:
            return "Fox";
        case AnimalName::Rhino:
            return "Rhino";
        case AnimalName::Stag:
            return "Stag";
        case AnimalName::Wolf:
            return "Wolf";
        case AnimalName::Zebra:
            return "Zebra";
        case AnimalName::Lion:
            return "Lion";
    }
    // Reached only by a value without an enumerator: 9 cast to the enum gives "9".
    return std::to_string(static_cast<int>(an));
}

}  // namespace game
