#pragma once
// One cross-promotion icon of the ad configuration.
#include <string>

namespace game {

struct IconAd {
    std::string IconURL;       // picture shown in the overlay
    std::string PlayStoreURL;  // opened when the icon is pressed
};

}  // namespace game
