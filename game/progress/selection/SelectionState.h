#pragma once
// Process-wide values the selection panels declare; nothing in the game reads them.
#include <string>

namespace game {

struct SelectionState {
    int BusSelectionBIKEIndex = 0;
    int TaskSelectionBIKEIndex = 0;
    std::string EnvSelectionlevelName;
};

}  // namespace game
