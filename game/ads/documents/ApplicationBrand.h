#pragma once
// The publisher's brand: its store pages, social links and the ad SDK key.
#include <string>

namespace game {

struct ApplicationBrand {
    std::string BrandName;
    std::string MoreAppURL_Android;
    std::string MoreAppsURL_iOS;
    std::string FB_URL;
    std::string Twitter_URL;
    std::string Instagram_URL;
    std::string GPlus_URL;
    std::string AppLovinAppID;
    std::string Youtube_URL;
};

}  // namespace game
