#pragma once
// Log text of the ad mediation.
#include <string>
#include <string_view>

namespace game {

// A key as it may appear in the log: all but its last four characters hidden.
inline std::string MaskKey(std::string_view key) {
    if (key.size() <= 4) return std::string(key.size(), '*');
    return std::string(key.size() - 4, '*') + std::string(key.substr(key.size() - 4));
}

}  // namespace game
