#pragma once
// A test panel of a network the app does not carry: every operation does nothing.
#include <string>

#include "engine/Runtime.h"

namespace game {

class UnityAdsUIHandler : public engine::Component {
public:
    std::string GameID;

    void InitializeWithLoadedID() {}
    void Initialize() {}
    void LoadAd() {}
    void ShowAd() {}
};

}  // namespace game
